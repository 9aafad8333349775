/*
 * Resolves the user's home, config and data folders from the environment into an AppHandle.
 * from_environment derives both XDG folders from the home folder and then appends the application
 * identifier to each.
 */
#include "app_handle.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "package/app_config.h"

namespace korvane {
namespace {

// Prefers a non-empty HOME, then the password database entry for the real user id, and returns the
// root folder when both are missing.
std::filesystem::path user_home() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

// XDG base directories: an unset, empty or relative value falls back to the default.
std::filesystem::path xdg_dir(const char* variable, const std::filesystem::path& fallback) {
  const char* value = std::getenv(variable);
  if (value && *value == '/') return value;
  return fallback;
}

}  // namespace

AppHandle::AppHandle(std::filesystem::path home, std::filesystem::path roaming_data,
                     std::filesystem::path local_data)
    : home_(std::move(home)), roaming_data_(std::move(roaming_data)), local_data_(std::move(local_data)) {}

AppHandle AppHandle::from_environment() {
  const auto home = user_home();
  const std::string id(config::kIdentifier);
  return AppHandle(home, xdg_dir("XDG_CONFIG_HOME", home / ".config") / id,
                   xdg_dir("XDG_DATA_HOME", home / ".local" / "share") / id);
}

}  // namespace korvane

#include "package/path_scope.h"

#include <string>
#include <system_error>

namespace korvane::package {
namespace {

namespace fs = std::filesystem;

// "$HOME/**" and six folders of other desktop systems, in the scope's order; "**" admits any
// depth below the folder (and the folder itself).
constexpr std::string_view kFixedRoots[] = {"/Users", "/Volumes", "/private", "/tmp", "/opt", "/Applications"};

// Roots are compared in canonical form, so a home reached through a symlink still matches the
// canonical paths it holds.
fs::path canonical_root(const fs::path& root) {
  std::error_code error;
  auto resolved = fs::weakly_canonical(root, error);
  return error ? root.lexically_normal() : resolved;
}

bool within(const fs::path& path, const fs::path& root) {
  const std::string& text = path.native();
  std::string prefix = root.native();
  while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
  if (text == prefix) return true;
  if (prefix != "/") prefix += '/';
  return text.starts_with(prefix);
}

}  // namespace

std::optional<fs::path> resolve_in_path_scope(std::string_view path, const fs::path& home) {
  const fs::path requested(path);
  if (path.empty() || !requested.is_absolute()) return std::nullopt;
  std::error_code error;
  const fs::path resolved = fs::canonical(requested, error);
  if (error) return std::nullopt;

  if (!home.empty() && home.is_absolute() && within(resolved, canonical_root(home))) return resolved;
  for (std::string_view root : kFixedRoots) {
    if (within(resolved, canonical_root(root))) return resolved;
  }
  return std::nullopt;
}

}  // namespace korvane::package

// trash_paths: moves items to the freedesktop trash through GIO; nothing is ever deleted.
#include <gio/gio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "files/file_commands.h"
#include "files/os_error.h"
#include "files/paths.h"
#include "files/text.h"

namespace korvane::files {
namespace {

constexpr std::string_view kPrefix = "Couldn't move to Trash: ";

// realpath(3) as an errno value; the answer in `out`.
int real_path(const std::string& path, std::string& out) {
  const std::unique_ptr<char, decltype(&free)> real(realpath(path.c_str(), nullptr), &free);
  if (!real) return errno;
  out = real.get();
  return 0;
}

// The full path of the item itself. A symbolic link keeps its own name (only its folder is made
// canonical), so the link goes to the trash and never the item it points to.
int canonical_item(const std::string& path, std::string& out) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) return errno;
  if (!S_ISLNK(info.st_mode)) return real_path(path, out);
  const auto split = split_last(path);
  std::string folder;
  if (const int error = real_path(split->parent.empty() ? "." : split->parent, folder)) return error;
  out = join(folder, split->name);
  return 0;
}

// Sends one item to the trash of its volume; the error text is GIO's description.
bool trash_one(const std::string& path, std::string& error_text) {
  // The local VFS: these are plain paths, and no desktop VFS daemon needs to be running.
  const std::unique_ptr<GFile, decltype(&g_object_unref)> file(g_vfs_get_file_for_path(g_vfs_get_local(), path.c_str()),
                                                               &g_object_unref);
  GError* error = nullptr;
  if (g_file_trash(file.get(), nullptr, &error)) return true;
  error_text = error->message;
  g_error_free(error);
  return false;
}

std::string already_moved(const std::vector<std::string>& moved) {
  if (moved.empty()) return "";
  std::string list;
  for (const auto& path : moved) list += (list.empty() ? "" : ", ") + to_text_lossy(path);
  return " (already moved to the Trash: " + list + ")";
}

}  // namespace

Status trash_paths(const std::vector<std::string>& paths) {
  // Every item is resolved before the first one moves: a missing item moves none.
  std::vector<std::string> items;
  for (const auto& path : paths) {
    if (has_nul(path)) return nul_failure(kPrefix);
    std::string item;
    if (const int error = canonical_item(path, item)) {
      return fail(std::string(kPrefix) + to_text_lossy(path) + ": " + os_error_text(error));
    }
    items.push_back(std::move(item));
  }
  std::vector<std::string> moved;
  for (const auto& item : items) {
    std::string error_text;
    if (!trash_one(item, error_text)) return fail(std::string(kPrefix) + error_text + already_moved(moved));
    moved.push_back(item);
  }
  return {};
}

}  // namespace korvane::files

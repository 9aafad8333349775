// list_dir and home_dir: the page's read-only view of the folders.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "files/extension.h"
#include "files/file_commands.h"
#include "files/os_error.h"
#include "files/paths.h"
#include "files/text.h"

namespace korvane::files {
namespace {

constexpr std::string_view kReadFolder = "Couldn't read folder: ";

struct CloseFolder {
  void operator()(DIR* folder) const { closedir(folder); }
};
using Folder = std::unique_ptr<DIR, CloseFolder>;

// name and path are made valid UTF-8 only here; the raw bytes were already used for the system
// calls.
FsEntry entry_of(const std::string& folder, std::string_view raw_name, const struct stat& info) {
  FsEntry entry;
  entry.name = to_text_lossy(raw_name);
  entry.path = to_text_lossy(join(folder, raw_name));
  // lstat data: a symbolic link is never a folder, even when it points to one.
  entry.is_dir = S_ISDIR(info.st_mode);
  // A folder's st_size is the size of its directory data, not of its content, so folders report 0.
  entry.size = entry.is_dir ? 0 : static_cast<std::uint64_t>(info.st_size);
  // Times before 1970 are clamped to 0, as the field keeps whole seconds and no negative ones.
  entry.modified = info.st_mtim.tv_sec > 0 ? info.st_mtim.tv_sec : 0;
  entry.ext = extension_of(entry.name);
  return entry;
}

}  // namespace

Expected<std::vector<FsEntry>> list_dir(const std::string& path, bool show_hidden) {
  if (has_nul(path)) return nul_failure(kReadFolder);
  // Opening with O_DIRECTORY gives the descriptor fstatat needs and fails with ENOTDIR on a file.
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return os_failure(kReadFolder, errno);
  Folder folder(fdopendir(fd));
  if (!folder) {
    const int error = errno;
    // fdopendir failed, so the descriptor is still owned here and must be closed by hand; after
    // success closedir closes it.
    close(fd);
    return os_failure(kReadFolder, error);
  }
  std::vector<FsEntry> entries;
  while (const dirent* item = readdir(folder.get())) {
    const std::string_view name = item->d_name;
    if (name == "." || name == "..") continue;
    if (!show_hidden && name.front() == '.') continue;
    struct stat info;
    // An entry that vanished or cannot be examined is left out.
    if (fstatat(fd, item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    entries.push_back(entry_of(path, name, info));
  }
  return entries;
}

Expected<std::string> home_dir(const AppHandle& app) {
  const std::string home = app.home_dir().string();
  // An empty home is refused, so the page never receives an empty folder path.
  if (home.empty()) return fail("Couldn't resolve home directory: unknown path");
  return to_text_lossy(home);
}

}  // namespace korvane::files

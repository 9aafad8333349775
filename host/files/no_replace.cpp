#include "files/no_replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/paths.h"

namespace korvane::files {

int rename_no_replace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL also means "a folder into its own sub-folder"; the fallback's rename refuses that the same way.
  if (errno != EINVAL) return errno;
  return rename_no_replace_fallback(from, to);
}

int rename_no_replace_fallback(const std::string& from, const std::string& to) {
  struct stat info;
  if (lstat(from.c_str(), &info) != 0) return errno;
  // Some network and FUSE file systems reject the no-replace flag. For anything but a folder a
  // hard link is just as atomic: link(2) never replaces, and unlinking the old name completes the move.
  if (!S_ISDIR(info.st_mode)) {
    if (link(from.c_str(), to.c_str()) == 0) {
      if (unlink(from.c_str()) == 0) return 0;
      const int error = errno;
      unlink(to.c_str());
      return error;
    }
    if (errno == EEXIST) return EEXIST;
  }
  // Folders cannot be hard-linked, and some file systems have no hard links at all: check right
  // before the rename. Only an item created in that instant could still be replaced.
  if (exists_no_follow(to)) return EEXIST;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace korvane::files

#include "files/replace_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "files/file_io.h"
#include "files/paths.h"

namespace korvane::files {
namespace {

// The file the data ends up in: a link's target, since renaming over the link would replace it.
int resolve_target(const std::string& path, std::string& target) {
  struct stat info;
  target = path;
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  if (!real) return errno;
  target = real.get();
  return 0;
}

// A hidden, unused name in folder, created exclusively with the usual mode (0666 under the umask).
int create_temporary(const std::string& folder, std::string& temporary, UniqueFd& fd) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != sizeof random) return errno;
    char name[40];
    snprintf(name, sizeof name, ".korvane-%016llx.tmp", static_cast<unsigned long long>(random));
    temporary = join(folder, name);
    fd = UniqueFd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd || errno != EEXIST) break;
  }
  return fd ? 0 : errno;
}

int fill(UniqueFd& fd, std::string_view content, const struct stat* replaced) {
  if (const int error = write_all(fd.get(), content)) return error;
  if (fsync(fd.get()) != 0) return errno;
  if (replaced && fchmod(fd.get(), replaced->st_mode & 07777) != 0) return errno;
  return fd.close();
}

}  // namespace

int replace_file(const std::string& path, std::string_view content) {
  std::string target;
  if (const int error = resolve_target(path, target)) return error;
  struct stat info;
  const bool replaces = stat(target.c_str(), &info) == 0;
  if (replaces && S_ISDIR(info.st_mode)) return EISDIR;
  // A FIFO or device node would be replaced by a plain file instead of written to.
  if (replaces && !S_ISREG(info.st_mode)) return EOPNOTSUPP;
  const auto split = split_last(target);
  if (!split) return ENOENT;

  std::string temporary;
  UniqueFd fd;
  if (const int error = create_temporary(split->parent, temporary, fd)) return error;
  int error = fill(fd, content, replaces ? &info : nullptr);
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  return error;
}

}  // namespace korvane::files

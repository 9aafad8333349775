// copy_path: copies one file into another folder, never over an existing item.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/destination.h"
#include "files/file_commands.h"
#include "files/file_io.h"
#include "files/os_error.h"
#include "files/text.h"

namespace korvane::files {
namespace {

int copy_bytes(int from, int to) {
  std::string buffer;
  for (;;) {
    buffer.clear();
    if (const int error = read_up_to(from, 1 << 18, buffer)) return error;
    if (buffer.empty()) return 0;
    if (const int error = write_all(to, buffer)) return error;
  }
}

// Content, permission bits (under the umask) and times. The target is created
// exclusively, so a link or file that appears there meanwhile is never written through; a
// partly written target is removed.
int copy_file(const std::string& from, const std::string& to) {
  UniqueFd source;
  struct stat info;
  if (const int error = open_regular_file(from, source, info)) return error;
  UniqueFd target(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 0777));
  if (!target) return errno;
  int error = copy_bytes(source.get(), target.get());
  const timespec times[2] = {info.st_atim, info.st_mtim};
  if (error == 0 && futimens(target.get(), times) != 0) error = errno;
  if (const int closed = target.close(); error == 0) error = closed;
  if (error != 0) unlink(to.c_str());
  return error;
}

}  // namespace

Expected<std::string> copy_path(const std::string& from, const std::string& to_dir) {
  struct stat info;
  if (!has_nul(from) && stat(from.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return fail("Copying whole folders isn't supported yet.");
  }
  auto target = destination_in(from, to_dir);
  if (!target) return target;
  if (const int error = copy_file(from, *target)) return destination_failure("Couldn't copy: ", error);
  return to_text_lossy(*target);
}

}  // namespace korvane::files

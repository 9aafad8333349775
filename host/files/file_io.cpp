/*
 * Implements the descriptor owner and the open, read and write helpers; the loops retry a call
 * interrupted by a signal, and failures come back as errno values.
 */
#include "files/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace korvane::files {

UniqueFd::~UniqueFd() { close(); }

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  // The self check keeps a self-move from closing the descriptor it is about to keep.
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

int UniqueFd::close() {
  if (fd_ < 0) return 0;
  const int result = ::close(fd_);
  fd_ = -1;
  // EINTR counts as closed, since on Linux the descriptor is released anyway and a retry could
  // close an unrelated one.
  return result == 0 || errno == EINTR ? 0 : errno;
}

int open_regular_file(const std::string& path, UniqueFd& fd, struct stat& info) {
  if (stat(path.c_str(), &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return EOPNOTSUPP;
  // O_NONBLOCK: should the path be swapped for a FIFO after the check, opening it must not wait.
  UniqueFd opened(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!opened) return errno;
  // The checks are repeated on the opened descriptor itself, so a path swapped after stat cannot
  // slip a folder or device through.
  if (fstat(opened.get(), &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return EOPNOTSUPP;
  fd = std::move(opened);
  return 0;
}

int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int read_up_to(int fd, std::uint64_t limit, std::string& into) {
  constexpr std::uint64_t kChunk = 1 << 16;
  std::uint64_t left = limit;
  while (left > 0) {
    const std::size_t start = into.size();
    const auto chunk = static_cast<std::size_t>(std::min(left, kChunk));
    into.resize(start + chunk);
    const ssize_t got = read(fd, into.data() + start, chunk);
    // Shrinks back to what was read, so a failed or short read leaves no zero padding in into.
    into.resize(start + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;
    left -= static_cast<std::uint64_t>(got);
  }
  return 0;
}

}  // namespace korvane::files

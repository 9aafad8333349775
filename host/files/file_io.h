// Small POSIX file helpers shared by the copy and the text file commands. Each answers 0 or
// an errno value.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace korvane::files {

// Owns one file descriptor.
class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  ~UniqueFd();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now and answers close(2)'s errno: a late write error may only show here.
  int close();

 private:
  int fd_;
};

// Opens a regular file (links followed) for reading. A folder gives EISDIR; a FIFO, device or
// socket gives EOPNOTSUPP without being opened, since reading one may never end or may act
// on hardware.
int open_regular_file(const std::string& path, UniqueFd& fd, struct stat& info);

int write_all(int fd, std::string_view bytes);

// Appends up to `limit` bytes from fd to `into`, stopping early at the end of the file.
int read_up_to(int fd, std::uint64_t limit, std::string& into);

}  // namespace korvane::files

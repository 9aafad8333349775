#include "protect/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/os_error_text.h"

namespace korvane::protect {
namespace {

// An open file descriptor, closed when it goes away.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, so that a failure can be reported. Returns 0 or -1 with errno set.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

Error failure(const char* prefix) { return fail(prefix + os_error_text(errno)); }

bool write_all(int fd, ByteView bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

Status ensure_private_folder(const std::filesystem::path& folder) {
  std::filesystem::path partial;
  for (const auto& part : folder) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
    return failure("");
  }
  // EEXIST also covers a file of that name: make sure the last part really is a folder.
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return failure("");
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return failure("");
  }
  return {};
}

Expected<bool> file_exists(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) return true;
  if (errno == ENOENT) return false;
  return failure("");
}

Expected<Bytes> read_whole_file(const std::filesystem::path& file) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return failure("");
  Bytes bytes;
  struct stat info {};
  if (::fstat(fd.get(), &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return failure("");
    }
    if (got == 0) return bytes;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
}

Status remove_file(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) == 0 || errno == ENOENT) return {};
  return failure("");
}

Status write_atomic(const std::filesystem::path& target, ByteView bytes) {
  auto temporary = target;
  temporary.replace_extension("tmp");
  // The folder is both the lock (flock works on directories) and what must be flushed after
  // the rename so that the new name itself survives a crash.
  Descriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return failure("cannot create temp file: ");
  while (::flock(folder.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return failure("cannot create temp file: ");
  }
  Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (!file.valid()) return failure("cannot create temp file: ");
  if (!write_all(file.get(), bytes)) return failure("cannot write temp file: ");
  if (::fsync(file.get()) != 0) return failure("fsync failed: ");
  if (file.close() != 0) return failure("cannot write temp file: ");
  if (::rename(temporary.c_str(), target.c_str()) != 0) return failure("cannot replace the data file: ");
  if (::fsync(folder.get()) != 0) return failure("fsync failed: ");
  return {};
}

}  // namespace korvane::protect

/*
 * Reads and writes the store files with POSIX calls. Reading collects the whole file, parses it
 * without exceptions and, when the result is not an object, renames the file aside with a
 * local-time suffix before returning an empty map. Writing goes through a sibling temporary file
 * that is synced, renamed over the target and followed by a sync of the folder. The failure helper
 * builds the shared error text from strerror and the raw errno.
 */
#include "shell/plugins/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>

namespace korvane::shell::store {
namespace {

namespace fs = std::filesystem;

// Appends the raw number after the system text, e.g. code 13 ends in " (os error 13)".
std::string os_error(int code) { return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")"; }

Error failure(std::string_view what, const fs::path& file, int code) {
  return fail("Couldn't " + std::string(what) + " " + file.filename().string() + ": " + os_error(code));
}

// Second precision only, so two files set aside within one second share a stamp; the numbered
// suffix in set_aside tells them apart.
std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Keeps a damaged file for the user to recover by hand instead of letting the next save replace it.
Status set_aside(const fs::path& file) {
  fs::path aside = file.string() + ".corrupt-" + timestamp();
  // Counts up from 2 until a free name turns up, reading the clock again on each try.
  for (int n = 2; fs::exists(aside); ++n) aside = file.string() + ".corrupt-" + timestamp() + "-" + std::to_string(n);
  // std::rename replaces an existing target on POSIX, which is why a free name is found first.
  if (std::rename(file.c_str(), aside.c_str()) != 0) return failure("set aside", file, errno);
  std::cerr << "korvane: the store file " << file.string() << " is not valid JSON; kept as " << aside.string()
            << " and started empty\n";
  return {};
}

Status write_all(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  // write may accept fewer bytes than asked, so the loop advances by what was written and retries
  // after EINTR.
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail(os_error(errno));
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return {};
}

// Flushes the directory entry so the rename survives a crash; an open failure is ignored because
// the file data is already synced.
void sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Rejects anything that could name the folder itself or reach outside it: empty, dot names, either
// separator, or an embedded NUL.
bool valid_store_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

Expected<Map> read_store_file(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is a new store, not an error.
    if (errno == ENOENT) return Map::object();
    return failure("read", file, errno);
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      return failure("read", file, code);
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);

  // With exceptions off, a syntax error gives a discarded value instead of throwing.
  Map map = Map::parse(text, nullptr, false);
  if (!map.is_discarded() && map.is_object()) return map;
  // The store starts empty only after the file has been moved aside; if the rename fails, the
  // error is returned and the damaged file stays where it is.
  if (auto moved = set_aside(file); !moved) return Error{moved.error()};
  return Map::object();
}

Status write_store_file(const fs::path& file, const Map& map) {
  const fs::path folder = file.parent_path();
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    // A failure to restrict the new folder to its owner is not reported.
    fs::create_directories(folder, error);
    if (error) return failure("create the folder of", file, error.value());
    fs::permissions(folder, fs::perms::owner_all, error);
  }

  const fs::path temporary = file.string() + ".tmp";
  // O_NOFOLLOW refuses a symlink at the temporary name; the 0600 mode here applies only when the
  // file is newly created.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return failure("write", file, errno);
  // A left-over temporary file keeps its old mode through O_TRUNC.
  ::fchmod(fd, 0600);
  // Two-space indentation; invalid UTF-8 inside strings is replaced instead of making dump throw.
  auto written = write_all(fd, map.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  // The data must reach the disk before the rename, or a crash could leave the real name pointing
  // at incomplete content.
  if (written && ::fsync(fd) != 0) written = fail(os_error(errno));
  ::close(fd);
  if (!written) {
    ::unlink(temporary.c_str());
    return fail("Couldn't write " + file.filename().string() + ": " + written.error());
  }
  // The rename is atomic within one folder, so a reader sees either the old file or the new one.
  if (std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return failure("replace", file, code);
  }
  sync_folder(folder);
  return {};
}

}  // namespace korvane::shell::store

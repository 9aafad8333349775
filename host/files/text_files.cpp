// read_text_file and write_text_file: text between the page and local files, as UTF-8 bytes.
#include <algorithm>

#include "files/file_commands.h"
#include "files/file_io.h"
#include "files/os_error.h"
#include "files/replace_file.h"
#include "files/text.h"

namespace korvane::files {
namespace {

// The read limit when the page gives none: 200,000 bytes exactly.
constexpr std::uint64_t kDefaultReadLimit = 200000;

}  // namespace

Expected<std::string> read_text_file(const std::string& path, std::optional<std::uint64_t> max_bytes) {
  constexpr std::string_view prefix = "Couldn't read file: ";
  if (has_nul(path)) return nul_failure(prefix);
  UniqueFd fd;
  struct stat info;
  if (const int error = open_regular_file(path, fd, info)) return os_failure(prefix, error);
  // Only the bytes that are kept are read: a preview of a huge file costs no more than a small one.
  const std::uint64_t limit = max_bytes.value_or(kDefaultReadLimit);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(limit, static_cast<std::uint64_t>(info.st_size))));
  if (const int error = read_up_to(fd.get(), limit, bytes)) return os_failure(prefix, error);
  // The cut is made in bytes; a character it splits becomes U+FFFD.
  return to_text_lossy(bytes);
}

Status write_text_file(const std::string& path, const std::string& content) {
  constexpr std::string_view prefix = "Couldn't write file: ";
  if (has_nul(path)) return nul_failure(prefix);
  if (const int error = replace_file(path, content)) return os_failure(prefix, error);
  return {};
}

}  // namespace korvane::files

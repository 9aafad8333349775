/*
 * Tests read_text_file and write_text_file on real files. Reads keep at most max_bytes bytes,
 * 200000 by default, and decode only after cutting, so a character split by the limit becomes one
 * U+FFFD. Writes replace the whole file while keeping its mode and any symbolic link, and names_in
 * checks that no extra file is left behind, even after a failed write.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "file_size_limit.h"
#include "files/file_commands.h"
#include "support/temporary_folder.h"

namespace korvane::files {
namespace {

using testing::FileSizeLimit;
using testing::read_bytes;
using testing_support::TemporaryFolder;
using testing::write_bytes;

template <class T>
std::string error_of(const Expected<T>& result) {
  return result ? "succeeded" : result.error();
}

// Sorted names of everything in the folder, used to prove writes leave no extra files.
std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t mode_of(const std::string& path) {
  struct stat info;
  EXPECT_EQ(stat(path.c_str(), &info), 0);
  // Keeps permission and special bits only, dropping the file type; stat follows links.
  return info.st_mode & 07777;
}

struct Cut {
  const char* what;
  std::string bytes;
  // nullopt means the default limit.
  std::optional<std::uint64_t> max_bytes;
  std::string text;
};

TEST(ReadTextFile, CutsInBytesThenDecodes) {
  const std::string a199999(199999, 'a');
  // Traced: 199999 'a' plus a two-byte character is 200001 bytes; the default cut at 200000 leaves
  // its first byte alone, giving U+FFFD, while a limit of 200001 keeps it whole. The largest
  // uint64 value must not overflow as a limit, and a limit of 0 gives empty text.
  const Cut cuts[] = {
      {"default limit", std::string(300000, 'a'), std::nullopt, std::string(200000, 'a')},
      {"large limit", std::string(300000, 'a'), 1000000, std::string(300000, 'a')},
      {"largest limit", "small", std::numeric_limits<std::uint64_t>::max(), "small"},
      {"exactly the default", std::string(200000, 'a'), std::nullopt, std::string(200000, 'a')},
      {"byte 200,000 inside a character", a199999 + "\xc3\xa9", std::nullopt, a199999 + "\uFFFD"},
      {"character kept whole", a199999 + "\xc3\xa9", 200001, a199999 + "é"},
      {"three-byte character cut", "\xe2\x82\xac" "uro", 2, "\uFFFD"},
      {"byte-order mark stays", "\xef\xbb\xbf" "hi", std::nullopt, "\uFEFFhi"},
      {"byte-order mark alone", "\xef\xbb\xbf" "hi", 3, "\uFEFF"},
      {"Latin-1", "caf\xe9", std::nullopt, "caf\uFFFD"},
      {"limit 0", "text", 0, ""},
      {"empty file", "", std::nullopt, ""},
  };
  TemporaryFolder folder;
  for (const auto& cut : cuts) {
    write_bytes(folder / "f", cut.bytes);
    const auto text = read_text_file(folder / "f", cut.max_bytes);
    ASSERT_TRUE(text) << cut.what << ": " << text.error();
    EXPECT_EQ(*text, cut.text) << cut.what;
  }
}

TEST(ReadTextFile, ReadsOnlyTheKeptBytesOfAHugeFile) {
  TemporaryFolder folder;
  {
    write_bytes(folder / "huge", "");
    // Sparse, so the 64 GiB take almost no disk space; only the first 200000 zero bytes may be
    // read, and they come back as NUL characters.
    std::filesystem::resize_file(folder / "huge", std::uintmax_t{64} << 30);  // sparse: 64 GiB of zeros
  }
  const auto text = read_text_file(folder / "huge", std::nullopt);
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, std::string(200000, '\0'));
}

TEST(ReadTextFile, RefusesWhatIsNotAReadableFile) {
  TemporaryFolder folder;
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
  // A directory is refused even with limit 0, so the file-type check comes before any byte count;
  // a FIFO and /dev/zero are refused with EOPNOTSUPP.
  const std::tuple<std::string, std::optional<std::uint64_t>, std::string> cases[] = {
      {folder.path(), std::nullopt, "Couldn't read file: Is a directory (os error 21)"},
      {folder.path(), 0, "Couldn't read file: Is a directory (os error 21)"},
      {folder / "missing", 0, "Couldn't read file: No such file or directory (os error 2)"},
      // Neither waits for a writer nor reads an endless device.
      {folder / "pipe", std::nullopt, "Couldn't read file: Operation not supported (os error 95)"},
      {"/dev/zero", std::nullopt, "Couldn't read file: Operation not supported (os error 95)"},
      {folder.path().string() + std::string("/\0x", 3), 10, "Couldn't read file: file name contained an unexpected NUL byte"},
  };
  for (const auto& [path, max_bytes, text] : cases) EXPECT_EQ(error_of(read_text_file(path, max_bytes)), text) << path;
}

TEST(WriteTextFile, CreatesAndReplacesWholeFilesLeavingNothingElse) {
  TemporaryFolder folder;
  const std::string path = folder / "out.txt";
  EXPECT_TRUE(write_text_file(path, "\xef\xbb\xbf" "first\r\nline"));
  EXPECT_EQ(read_bytes(path), "\xef\xbb\xbf" "first\r\nline");
  // umask can only be read by setting it, so it is set to 0 and restored at once.
  const mode_t mask = umask(0);
  umask(mask);
  // A new file gets 0666 less the umask.
  EXPECT_EQ(mode_of(path), 0666 & ~mask);

  // A replaced file keeps its existing mode 0640 rather than taking the new-file default.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  EXPECT_TRUE(write_text_file(path, "2nd"));
  EXPECT_EQ(read_bytes(path), "2nd");
  EXPECT_EQ(mode_of(path), 0640u);
  EXPECT_TRUE(write_text_file(path, ""));
  EXPECT_EQ(read_bytes(path), "");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"out.txt"});
}

TEST(WriteTextFile, WritesThroughASymbolicLink) {
  TemporaryFolder folder;
  write_bytes(folder / "real", "old");
  ASSERT_EQ(symlink("real", (folder / "link").c_str()), 0);
  // The target gets the new bytes and the link stays a link rather than being replaced by a plain
  // file.
  EXPECT_TRUE(write_text_file(folder / "link", "new"));
  EXPECT_EQ(read_bytes(folder / "real"), "new");
  struct stat info;
  ASSERT_EQ(lstat((folder / "link").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST(WriteTextFile, KeepsTheEarlierContentWhenTheDiskFills) {
  TemporaryFolder folder;
  write_bytes(folder / "keep.txt", "precious");
  const auto result = [&] {
    FileSizeLimit limit(4096);
    return write_text_file(folder / "keep.txt", std::string(100000, 'x'));
  }();
  // Under the 4096-byte limit the 100000-byte write fails with EFBIG, yet the old bytes survive
  // and no partial file stays in the folder.
  EXPECT_EQ(error_of(result), "Couldn't write file: File too large (os error 27)");
  EXPECT_EQ(read_bytes(folder / "keep.txt"), "precious");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"keep.txt"});
}

TEST(WriteTextFile, Refusals) {
  TemporaryFolder folder;
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
  const std::pair<std::string, std::string> cases[] = {
      {folder / "missing/out.txt", "Couldn't write file: No such file or directory (os error 2)"},
      {folder.path(), "Couldn't write file: Is a directory (os error 21)"},
      // A FIFO or device node would be swapped for a plain file.
      {folder / "pipe", "Couldn't write file: Operation not supported (os error 95)"},
      {folder / std::string("a\0b", 3), "Couldn't write file: file name contained an unexpected NUL byte"},
  };
  for (const auto& [path, text] : cases) EXPECT_EQ(error_of(write_text_file(path, "x")), text) << path;
  // The pipe is the only name left: no refused write created or swapped anything.
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"pipe"});
}

}  // namespace
}  // namespace korvane::files

/*
 * Exercises list_dir, home_dir, extension_of and to_text_lossy against real files in a fresh
 * temporary folder. The listed helper sorts each listing by name before any comparison, so no test
 * depends on the order list_dir returns. Failures are matched as exact text: a fixed prefix, then
 * the system error text and its errno number.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "files/extension.h"
#include "files/file_commands.h"
#include "files/text.h"
#include "file_bytes.h"
#include "support/temporary_folder.h"

namespace korvane::files {
namespace {

using testing_support::TemporaryFolder;
using testing::write_bytes;

// Sets access and modification times alike; AT_SYMLINK_NOFOLLOW changes a link's own times, not
// its target's. A failing ASSERT ends only this helper, though the failure is still recorded for
// the calling test.
void set_mtime(const std::string& path, time_t seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Returns an empty vector after a recorded failure, so a caller's size check fails instead of
// reading an error result. Sorting compares bytes, which puts '.' before capitals and capitals
// before lower case, as in ".git", "Backup.old", "Photos", "notes.txt".
std::vector<FsEntry> listed(const std::string& path, bool show_hidden) {
  auto result = list_dir(path, show_hidden);
  EXPECT_TRUE(result) << result.error();
  if (!result) return {};
  auto entries = std::move(*result);
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return entries;
}

std::vector<std::string> names_of(const std::vector<FsEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return names;
}

void expect_entry(const FsEntry& entry, const std::string& name, const std::string& path, bool is_dir,
                  std::uint64_t size, std::int64_t modified, const std::string& ext) {
  // Tags every mismatch below with the entry name, since one test calls this several times.
  SCOPED_TRACE(name);
  EXPECT_EQ(entry.name, name);
  EXPECT_EQ(entry.path, path);
  EXPECT_EQ(entry.is_dir, is_dir);
  EXPECT_EQ(entry.size, size);
  EXPECT_EQ(entry.modified, modified);
  EXPECT_EQ(entry.ext, ext);
}

// A folder still takes its extension from its name ("Backup.old" gives "old") and is expected to
// report size 0; notes.txt is 5 bytes, the length of "hello".
TEST(ListDir, AnswersEachEntryAndLeavesHiddenNamesOutUnlessAsked) {
  TemporaryFolder folder;
  write_bytes(folder / "notes.txt", "hello");
  set_mtime(folder / "notes.txt", 1700000000);
  ASSERT_EQ(mkdir((folder / ".git").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((folder / "Photos").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((folder / "Backup.old").c_str(), 0755), 0);
  set_mtime(folder / "Photos", 1600000000);

  const auto entries = listed(folder.path(), false);
  ASSERT_EQ(entries.size(), 3u);
  // Backup.old's time is never set, so its own modified value is passed and that field goes
  // unchecked.
  expect_entry(entries[0], "Backup.old", folder / "Backup.old", true, 0, entries[0].modified, "old");
  expect_entry(entries[1], "Photos", folder / "Photos", true, 0, 1600000000, "");
  expect_entry(entries[2], "notes.txt", folder / "notes.txt", false, 5, 1700000000, "txt");

  EXPECT_EQ(names_of(listed(folder.path(), true)),
            (std::vector<std::string>{".git", "Backup.old", "Photos", "notes.txt"}));
}

TEST(ListDir, JoinsAPathThatEndsInASlashWithoutASecondOne) {
  TemporaryFolder folder;
  write_bytes(folder / "a.md", "");
  // The trailing slash must not produce a doubled slash in the joined entry path.
  const auto entries = listed(folder.path().string() + "/", false);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].path, folder / "a.md");
}

// Links are typed as themselves, so a link to a folder is not a folder, and a dangling link is
// still listed, as a non-folder.
TEST(ListDir, SymbolicLinksAreNeverFolders) {
  TemporaryFolder folder;
  ASSERT_EQ(mkdir((folder / "real").c_str(), 0755), 0);
  ASSERT_EQ(symlink("real", (folder / "to-folder").c_str()), 0);
  ASSERT_EQ(symlink("missing", (folder / "dangling").c_str()), 0);
  const auto entries = listed(folder.path(), false);
  ASSERT_EQ(names_of(entries), (std::vector<std::string>{"dangling", "real", "to-folder"}));
  EXPECT_FALSE(entries[0].is_dir);
  EXPECT_TRUE(entries[1].is_dir);
  EXPECT_FALSE(entries[2].is_dir);
}

TEST(ListDir, TimesBefore1970AreZero) {
  TemporaryFolder folder;
  write_bytes(folder / "old", "x");
  // A time 86400 seconds below zero must come back clamped to 0 rather than negative.
  set_mtime(folder / "old", -86400);
  const auto entries = listed(folder.path(), false);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].modified, 0);
}

TEST(ListDir, NamesThatAreNotUtf8AreReplacedInNameAndPath) {
  TemporaryFolder folder;
  write_bytes(folder / "bad\xff.TXT", "");
  const auto entries = listed(folder.path(), false);
  ASSERT_EQ(entries.size(), 1u);
  // The invalid byte becomes one U+FFFD in both name and path, and the upper-case extension is
  // lowered to "txt".
  expect_entry(entries[0], "bad\uFFFD.TXT", folder / "bad\uFFFD.TXT", false, 0, entries[0].modified, "txt");
}

TEST(ListDir, AnEmptyFolderAnswersAnEmptyList) {
  TemporaryFolder folder;
  EXPECT_TRUE(listed(folder.path(), true).empty());
}

TEST(ListDir, FailuresCarryTheSystemText) {
  TemporaryFolder folder;
  write_bytes(folder / "file", "");
  // An empty path fails like a missing one; a NUL byte, kept by the three-argument std::string
  // constructor, is refused with its own text instead of a system error.
  const std::pair<std::string, std::string> cases[] = {
      {folder / "missing", "Couldn't read folder: No such file or directory (os error 2)"},
      {folder / "file", "Couldn't read folder: Not a directory (os error 20)"},
      {"", "Couldn't read folder: No such file or directory (os error 2)"},
      {folder.path().string() + std::string("\0/x", 3), "Couldn't read folder: file name contained an unexpected NUL byte"},
  };
  for (const auto& [path, text] : cases) {
    const auto result = list_dir(path, false);
    ASSERT_FALSE(result) << path;
    EXPECT_EQ(result.error(), text);
  }
}

TEST(HomeDir, AnswersTheProfileFolderAsText) {
  // Only the first AppHandle argument is varied: invalid bytes in it are replaced, and an empty
  // value is an error.
  EXPECT_EQ(*home_dir(AppHandle("/home/zoë", "/c", "/d")), "/home/zoë");
  EXPECT_EQ(*home_dir(AppHandle("/home/\xff", "/c", "/d")), "/home/\uFFFD");
  const auto none = home_dir(AppHandle("", "/c", "/d"));
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), "Couldn't resolve home directory: unknown path");
}

TEST(Extension, IsTheLowerCasedTextAfterTheLastDot) {
  // Only the last dot counts, a name whose only dot is the leading one has none, a trailing dot
  // gives an empty one, and lowering is full Unicode: "İ" becomes two code points and the last
  // Greek sigma takes its final form.
  const std::pair<const char*, const char*> cases[] = {
      {"Report.PDF", "pdf"},   {"archive.tar.gz", "gz"}, {".env", ""},          {".bashrc", ""},
      {".config.json", "json"}, {"x.", ""},             {"A.TXT", "txt"},       {"README", ""},
      {"Backup.old", "old"},   {"photo.ÉTÉ", "été"},    {"data.İ", "i\u0307"},  {"greek.ΣΑΣ", "σας"},
      {"MENU.INI", "ini"},
  };
  for (const auto& [name, ext] : cases) EXPECT_EQ(extension_of(name), ext) << name;
}

TEST(LossyText, ReplacesEachIllFormedSequenceOnce) {
  // Each maximal ill-formed subsequence becomes one U+FFFD, so a character cut short gives one;
  // where the second byte can never follow the first, as in the overlong, surrogate and
  // beyond-range cases, every byte gives its own. A byte-order mark and NUL pass through
  // unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "café € 😀"},
      {"\xef\xbb\xbf" "BOM", "\uFEFFBOM"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"caf\xe9!", "caf\uFFFD!"},                      // Latin-1
      {"end\xc3", "end\uFFFD"},                        // two-byte character cut at the end
      {"end\xe2\x82", "end\uFFFD"},                    // three-byte character cut after two
      {"\xf0\x9f\x98", "\uFFFD"},                      // four-byte character cut after three
      {"\xc0\xaf", "\uFFFD\uFFFD"},                    // overlong form
      {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},          // a surrogate
      {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xe2\x82x", "\uFFFDx"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(to_text_lossy(bytes), text) << bytes;
}

}  // namespace
}  // namespace korvane::files

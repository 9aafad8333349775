/*
 * Tests create_dir, rename_path, move_path and copy_path on a real temporary folder, plus the two
 * no-replace renames they rest on. The Fixture lays out a file, a folder and a dangling link
 * before each test, and every refusal test finishes with ExpectUntouched, so a refused call that
 * still changed the disk is caught. Outcomes go through error_of, turning success and failure into
 * one comparable string, and failure text is matched exactly, errno number included.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "file_size_limit.h"
#include "files/file_commands.h"
#include "files/no_replace.h"
#include "support/temporary_folder.h"

namespace korvane::files {
namespace {

using testing::exists_no_follow;
using testing::FileSizeLimit;
using testing::read_bytes;
using testing_support::TemporaryFolder;
using testing::write_bytes;

// A name with an embedded NUL; the length argument is needed because building from the bare
// literal would stop at the NUL.
const std::string kNul("x\0y", 3);

// Uses lstat, so a link to a folder is not a folder.
bool is_folder(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Uses lstat, so a dangling link still counts as a link.
bool is_link(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

template <class T>
std::string error_of(const Expected<T>& result) {
  // An unexpected success shows up as "succeeded" in the mismatch instead of calling error() on a
  // value.
  return result ? "succeeded" : result.error();
}

// A folder with a file "taken" (content "old"), a folder "dir" and a dangling link "ghost".
class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    write_bytes(folder / "taken", "old");
    ASSERT_EQ(mkdir((folder / "dir").c_str(), 0755), 0);
    // "ghost" points at nothing, so a name check that follows links would miss it; the refusal
    // cases expect it to count as taken.
    ASSERT_EQ(symlink("nowhere", (folder / "ghost").c_str()), 0);
  }
  void ExpectUntouched() {
    EXPECT_EQ(read_bytes(folder / "taken"), "old");
    EXPECT_TRUE(is_folder(folder / "dir"));
    EXPECT_TRUE(is_link(folder / "ghost"));
  }
  TemporaryFolder folder;
};

using CreateDir = Fixture;

TEST_F(CreateDir, MakesTheFolderAndAnswersItsPath) {
  // The answer is the parent joined with the name, and a trailing slash on the parent is not
  // doubled.
  EXPECT_EQ(*create_dir(folder.path(), "New folder"), folder / "New folder");
  EXPECT_TRUE(is_folder(folder / "New folder"));
  EXPECT_EQ(*create_dir(folder.path().string() + "/", "x"), folder / "x");
}

TEST_F(CreateDir, RefusesWithoutChangingAnything) {
  // Any existing name, a dangling link included, is taken; any name that is not exactly one plain
  // path component is Invalid path.
  const std::pair<std::string, std::string> names[] = {
      {"taken", "An item with that name already exists."},
      {"dir", "An item with that name already exists."},
      {"ghost", "An item with that name already exists."},
      {"", "Invalid path."},
      {".", "Invalid path."},
      {"..", "Invalid path."},
      {"sub/x", "Invalid path."},
      {"/etc", "Invalid path."},
      {kNul, "Invalid path."},
  };
  for (const auto& [name, text] : names) EXPECT_EQ(error_of(create_dir(folder.path(), name)), text) << name;
  // A missing parent reports the system error, errno 2, and a NUL in the parent, unlike a NUL in
  // the name, gets the NUL-byte text instead of Invalid path.
  EXPECT_EQ(error_of(create_dir(folder / "missing", "x")),
            "Couldn't create folder: No such file or directory (os error 2)");
  EXPECT_EQ(error_of(create_dir(folder.path().string() + kNul, "x")),
            "Couldn't create folder: file name contained an unexpected NUL byte");
  ExpectUntouched();
}

using RenamePath = Fixture;

TEST_F(RenamePath, RenamesInTheSameFolder) {
  write_bytes(folder / "Report.txt", "r");
  // A rename changing only letter case, and a source path ending in a slash, both must work.
  EXPECT_EQ(*rename_path(folder / "Report.txt", "report.txt"), folder / "report.txt");
  EXPECT_EQ(read_bytes(folder / "report.txt"), "r");
  EXPECT_FALSE(exists_no_follow(folder / "Report.txt"));
  EXPECT_EQ(*rename_path(folder / "dir/", "folder"), folder / "folder");
  EXPECT_TRUE(is_folder(folder / "folder"));
}

TEST_F(RenamePath, RefusesWithoutChangingAnything) {
  write_bytes(folder / "a", "a");
  // Renaming to its own name counts as taken; "/" and "" have no parent folder; a missing source
  // or a NUL in the source gets the rename's own error text.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {folder / "a", "taken", "An item with that name already exists."},
      {folder / "a", "ghost", "An item with that name already exists."},
      {folder / "a", "a", "An item with that name already exists."},
      {folder / "a", "../escaped", "Invalid path."},
      {folder / "a", "", "Invalid path."},
      {folder / "a", "..", "Invalid path."},
      {folder / "a", kNul, "Invalid path."},
      {"/", "x", "Couldn't find the parent folder."},
      {"", "x", "Couldn't find the parent folder."},
      {folder / "missing", "b", "Couldn't rename: No such file or directory (os error 2)"},
      {folder.path().string() + kNul, "b", "Couldn't rename: file name contained an unexpected NUL byte"},
  };
  for (const auto& [from, to_name, text] : cases) EXPECT_EQ(error_of(rename_path(from, to_name)), text) << to_name;
  EXPECT_EQ(read_bytes(folder / "a"), "a");
  ExpectUntouched();
}

using MovePath = Fixture;

TEST_F(MovePath, MovesFilesAndFoldersIntoAnotherFolder) {
  write_bytes(folder / "a.txt", "a");
  ASSERT_EQ(mkdir((folder / "box").c_str(), 0755), 0);
  write_bytes(folder / "box/inside", "i");
  // The result is the destination joined with the source's last name; a trailing slash on the
  // destination is not doubled.
  EXPECT_EQ(*move_path(folder / "a.txt", folder / "dir"), folder / "dir/a.txt");
  EXPECT_EQ(*move_path(folder / "box", folder / "dir/"), folder / "dir/box");
  EXPECT_EQ(read_bytes(folder / "dir/a.txt"), "a");
  EXPECT_EQ(read_bytes(folder / "dir/box/inside"), "i");
  EXPECT_FALSE(exists_no_follow(folder / "a.txt"));
  EXPECT_FALSE(exists_no_follow(folder / "box"));
}

TEST_F(MovePath, RefusesWithoutChangingAnything) {
  ASSERT_EQ(mkdir((folder / "dir/sub").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((folder / "other").c_str(), 0755), 0);
  write_bytes(folder / "other/taken", "other");
  ASSERT_EQ(symlink("dir/sub", (folder / "to-sub").c_str()), 0);
  // The clash is reported even for other/ghost, which does not exist, so the destination name is
  // checked before the source; Invalid path covers a source without a last name ("/" or ending in
  // "..") and a NUL in the destination.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {folder / "taken", folder.path(), "The destination already has an item with that name."},
      {folder / "other/taken", folder.path(), "The destination already has an item with that name."},
      {folder / "other/ghost", folder.path(), "The destination already has an item with that name."},
      {"/", folder / "other", "Invalid path."},
      {folder / "dir/..", folder / "other", "Invalid path."},
      {folder / "taken", folder / kNul, "Invalid path."},
      // A folder never goes inside itself, also not through a link to its sub-folder.
      {folder / "dir", folder / "dir", "Couldn't move: Invalid argument (os error 22)"},
      {folder / "dir", folder / "dir/sub", "Couldn't move: Invalid argument (os error 22)"},
      {folder / "dir", folder / "to-sub", "Couldn't move: Invalid argument (os error 22)"},
      {folder / "taken", folder / "missing", "Couldn't move: No such file or directory (os error 2)"},
      {folder / "missing", folder / "other", "Couldn't move: No such file or directory (os error 2)"},
  };
  for (const auto& [from, to_dir, text] : cases) EXPECT_EQ(error_of(move_path(from, to_dir)), text) << from;
  // Beyond the fixture, the second "taken" and the sub-folder must still be where they were.
  EXPECT_EQ(read_bytes(folder / "other/taken"), "other");
  EXPECT_TRUE(is_folder(folder / "dir/sub"));
  ExpectUntouched();
}

TEST_F(MovePath, DoesNotCrossFileSystems) {
  struct stat here, shm;
  // Skipped when /dev/shm is missing or shares the temporary folder's device, since then no
  // cross-device move can be tried.
  if (stat("/dev/shm", &shm) != 0 || stat(folder.path().c_str(), &here) != 0 || shm.st_dev == here.st_dev) {
    GTEST_SKIP() << "no second file system to move to";
  }
  // A move across file systems fails with EXDEV; no copy-and-delete takes its place, as "taken"
  // stays put.
  EXPECT_EQ(error_of(move_path(folder / "taken", "/dev/shm")),
            "Couldn't move: Invalid cross-device link (os error 18)");
  ExpectUntouched();
}

using CopyPath = Fixture;

TEST_F(CopyPath, CopiesContentAndModificationTime) {
  write_bytes(folder / "a.txt", "content");
  // Both times are set to a known value first, so the copy's modification time can be compared
  // with it.
  const timespec times[2] = {{1600000000, 0}, {1600000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (folder / "a.txt").c_str(), times, 0), 0);
  EXPECT_EQ(*copy_path(folder / "a.txt", folder / "dir"), folder / "dir/a.txt");
  EXPECT_EQ(read_bytes(folder / "dir/a.txt"), "content");
  EXPECT_EQ(read_bytes(folder / "a.txt"), "content");
  struct stat copied;
  ASSERT_EQ(stat((folder / "dir/a.txt").c_str(), &copied), 0);
  EXPECT_EQ(copied.st_mtim.tv_sec, 1600000000);
}

TEST_F(CopyPath, RefusesWithoutChangingAnything) {
  ASSERT_EQ(mkdir((folder / "dir/dir").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
  ASSERT_EQ(mkdir((folder / "other").c_str(), 0755), 0);
  write_bytes(folder / "other/ghost", "g");
  // "other/ghost" is a real file here, and it clashes with the fixture's dangling link of the same
  // name in the destination.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      // The folder test comes first, even when the destination holds that name.
      {folder / "dir", folder / "dir", "Copying whole folders isn't supported yet."},
      {"/", folder / "dir", "Copying whole folders isn't supported yet."},
      {folder / "taken", folder.path(), "The destination already has an item with that name."},
      {folder / "other/ghost", folder.path(), "The destination already has an item with that name."},
      {folder / kNul, folder / "other", "Invalid path."},
      {folder / "missing", folder / "other", "Couldn't copy: No such file or directory (os error 2)"},
      // A FIFO (or device) never ends: refused before it is opened, so the call cannot hang.
      {folder / "pipe", folder / "other", "Couldn't copy: Operation not supported (os error 95)"},
      {folder / "taken", folder / "missing", "Couldn't copy: No such file or directory (os error 2)"},
  };
  for (const auto& [from, to_dir, text] : cases) EXPECT_EQ(error_of(copy_path(from, to_dir)), text) << from;
  // The refused FIFO must leave no empty file behind in "other".
  EXPECT_FALSE(exists_no_follow(folder / "other/pipe"));
  ExpectUntouched();
}

TEST_F(CopyPath, RemovesAPartialCopyWhenTheDiskFills) {
  write_bytes(folder / "big", std::string(100000, 'b'));
  // The lambda confines the FileSizeLimit to the copy, so the checks below run without it.
  const auto result = [&] {
    FileSizeLimit limit(4096);
    return copy_path(folder / "big", folder / "dir");
  }();
  // The 100000-byte copy passes the 4096-byte limit and fails with EFBIG, and the partly written
  // destination must then be gone.
  EXPECT_EQ(error_of(result), "Couldn't copy: File too large (os error 27)");
  EXPECT_FALSE(exists_no_follow(folder / "dir/big"));
}

// What the rename of rename_path and move_path does when another program created the target
// after the existence check: it refuses, for the no-replace rename and its fallback alike.
class NoReplace : public ::testing::TestWithParam<int (*)(const std::string&, const std::string&)> {};

// Each parameter returns 0 on success or an errno value, with EEXIST for every taken target (a
// file, an empty folder and a dangling link) whether the source is a file or a folder.
TEST_P(NoReplace, NeverReplacesATargetThatAppearedAfterTheCheck) {
  TemporaryFolder folder;
  write_bytes(folder / "file", "new");
  ASSERT_EQ(mkdir((folder / "folder").c_str(), 0755), 0);
  write_bytes(folder / "taken", "old");
  ASSERT_EQ(mkdir((folder / "empty").c_str(), 0755), 0);
  ASSERT_EQ(symlink("nowhere", (folder / "ghost").c_str()), 0);
  // This local named rename holds the function under test and hides the C library rename in this
  // body.
  const auto rename = GetParam();
  for (const char* from : {"file", "folder"}) {
    for (const char* to : {"taken", "empty", "ghost"}) {
      EXPECT_EQ(rename(folder / from, folder / to), EEXIST) << from << " -> " << to;
    }
  }
  // Every source and target must survive the refused renames unchanged.
  EXPECT_EQ(read_bytes(folder / "taken"), "old");
  EXPECT_TRUE(is_folder(folder / "empty"));
  EXPECT_TRUE(is_link(folder / "ghost"));
  EXPECT_EQ(read_bytes(folder / "file"), "new");

  // The same functions still rename when the target name is free.
  EXPECT_EQ(rename(folder / "file", folder / "moved"), 0);
  EXPECT_EQ(rename(folder / "folder", folder / "moved-folder"), 0);
  EXPECT_EQ(read_bytes(folder / "moved"), "new");
  EXPECT_FALSE(exists_no_follow(folder / "file"));
  EXPECT_TRUE(is_folder(folder / "moved-folder"));
}

// Runs every case once through each of the two rename functions.
INSTANTIATE_TEST_SUITE_P(Renames, NoReplace, ::testing::Values(&rename_no_replace, &rename_no_replace_fallback));

}  // namespace
}  // namespace korvane::files

// Runs in a process of its own: GIO reads HOME and XDG_DATA_HOME once, so they point at a
// private folder before the first trash call, and the trash checked is a real one on disk.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "files/file_commands.h"
#include "file_bytes.h"
#include "support/temporary_folder.h"

namespace korvane::files {
namespace {

using testing::exists_no_follow;
using testing::read_bytes;
using testing_support::TemporaryFolder;
using testing::write_bytes;

class TrashPaths : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new TemporaryFolder;
    // The home folder and the items on one file system, so GIO uses the home trash.
    std::filesystem::create_directories(*root_ / "home/.local/share");
    setenv("HOME", (*root_ / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (*root_ / "home/.local/share").c_str(), 1);
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override {
    const auto name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(*root_ / name);
    // Canonical, as the trash records origins.
    items_ = std::filesystem::canonical(*root_ / name).string();
  }

  // The name under Trash/files of the item trashed from `original`, or "" when there is none.
  static std::string trashed_name_of(const std::string& original) {
    const std::string trash = *root_ / "home/.local/share/Trash";
    if (!std::filesystem::exists(trash + "/info")) return "";
    for (const auto& info : std::filesystem::directory_iterator(trash + "/info")) {
      const std::string text = read_bytes(info.path());
      if (text.rfind("[Trash Info]\n", 0) != 0 || text.find("\nDeletionDate=") == std::string::npos) continue;
      if (text.find("\nPath=" + original + "\n") == std::string::npos) continue;
      return info.path().stem().string();
    }
    return "";
  }
  static std::string in_trash(const std::string& name) { return *root_ / ("home/.local/share/Trash/files/" + name); }

  std::string item(const std::string& name) const { return items_ + "/" + name; }

  static TemporaryFolder* root_;
  std::string items_;
};

TemporaryFolder* TrashPaths::root_ = nullptr;

TEST_F(TrashPaths, MovesEveryItemToTheTrashWithItsOrigin) {
  write_bytes(item("a.txt"), "a");
  std::filesystem::create_directories(item("Folder"));
  write_bytes(item("Folder/inner"), "i");
  ASSERT_TRUE(trash_paths({item("a.txt"), item("Folder/")}));
  EXPECT_FALSE(exists_no_follow(item("a.txt")));
  EXPECT_FALSE(exists_no_follow(item("Folder")));
  const std::string file = trashed_name_of(item("a.txt"));
  const std::string folder = trashed_name_of(item("Folder"));
  ASSERT_FALSE(file.empty());
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(read_bytes(in_trash(file)), "a");
  EXPECT_EQ(read_bytes(in_trash(folder) + "/inner"), "i");
}

TEST_F(TrashPaths, ALinkGoesToTheTrashNotWhatItPointsTo) {
  write_bytes(item("target"), "t");
  ASSERT_EQ(symlink("target", item("link").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", item("dangling").c_str()), 0);
  ASSERT_TRUE(trash_paths({item("link"), item("dangling")}));
  EXPECT_EQ(read_bytes(item("target")), "t");
  for (const char* name : {"link", "dangling"}) {
    const std::string trashed = trashed_name_of(item(name));
    ASSERT_FALSE(trashed.empty()) << name;
    struct stat info;
    ASSERT_EQ(lstat(in_trash(trashed).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << name;
  }
}

TEST_F(TrashPaths, AMissingItemMovesNone) {
  write_bytes(item("kept"), "k");
  const auto result = trash_paths({item("kept"), item("missing")});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "Couldn't move to Trash: " + item("missing") + ": No such file or directory (os error 2)");
  EXPECT_EQ(read_bytes(item("kept")), "k");
  EXPECT_EQ(trashed_name_of(item("kept")), "");
}

TEST_F(TrashPaths, AFailureHalfWayNamesWhatWasAlreadyMoved) {
  std::filesystem::create_directories(item("box"));
  write_bytes(item("box/inner"), "i");
  // Both exist when resolved; the second is gone once its folder is in the trash.
  const auto result = trash_paths({item("box"), item("box/inner")});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().rfind("Couldn't move to Trash: ", 0), 0u) << result.error();
  const std::string tail = " (already moved to the Trash: " + item("box") + ")";
  EXPECT_TRUE(result.error().ends_with(tail)) << result.error();
  EXPECT_FALSE(trashed_name_of(item("box")).empty());
}

TEST_F(TrashPaths, AnEmptyListSucceedsAndANulIsRefused) {
  EXPECT_TRUE(trash_paths({}));
  const auto result = trash_paths({item(std::string("a\0b", 3))});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "Couldn't move to Trash: file name contained an unexpected NUL byte");
}

}  // namespace
}  // namespace korvane::files

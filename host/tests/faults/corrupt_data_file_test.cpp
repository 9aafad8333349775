// A damaged encrypted data file is reported by every command that reads it and is never
// replaced: not by a save, not by an unlock, and status still says the workspace is encrypted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "protect/data_key.h"
#include "protect/encrypted_workspace.h"
#include "support/temporary_folder.h"
#include "test_support.h"

namespace korvane::protect {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::write_bytes;

template <class T>
std::string error_of(const Expected<T>& result) {
  return result ? "succeeded" : result.error();
}

TEST(CorruptDataFile, IsReportedAndKept) {
  struct Damage {
    const char* what;
    Bytes bytes;
    std::string text;
  };
  const Damage cases[] = {
      {"filled with NUL bytes", Bytes(4096, 0), "not an Korvane encrypted file"},
      {"cut inside the header", Bytes(40, 0), "encrypted file is truncated"},
      {"empty", Bytes(), "encrypted file is truncated"},
  };
  for (const auto& c : cases) {
    const testing_support::TemporaryFolder temp;
    const CredentialStore store{testing::unique_service()};
    const EncryptedWorkspace workspace{temp.path(), store};
    ASSERT_TRUE(workspace.enable("{\"n\":1}")) << c.what;
    write_bytes(temp.path() / "korvane-data.enc", c.bytes);

    const auto status = workspace.status();
    ASSERT_TRUE(status) << c.what;
    EXPECT_TRUE(status->encrypted && status->unlocked) << c.what;
    EXPECT_EQ(error_of(workspace.load()), c.text) << c.what;
    EXPECT_EQ(error_of(workspace.save("{}")), c.text) << c.what;
    EXPECT_EQ(error_of(workspace.unlock_with_recovery_code("AAAA-AAAA-AAAA-AAAA-AAAA-AAAA")), c.text) << c.what;
    EXPECT_EQ(read_bytes(temp.path() / "korvane-data.enc"), c.bytes) << c.what;
    EXPECT_FALSE(fs::exists(temp.path() / "korvane-data.json")) << c.what;
    (void)erase_data_key(store);
  }
}

}  // namespace
}  // namespace korvane::protect

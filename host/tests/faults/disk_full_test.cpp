// A disk that fills during a save: the file keeps what was saved before, the caller gets the
// error text of its command, and no half-written file is left in its place. A file-size limit
// (RLIMIT_FSIZE) stands in for the full disk, so no mount is needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_size_limit.h"
#include "plugins/plugin_call.h"
#include "protect/data_key.h"
#include "protect/encrypted_workspace.h"
#include "shell/plugins/store_plugin.h"
#include "support/temporary_folder.h"
#include "test_support.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using files::testing::FileSizeLimit;
using json = nlohmann::json;

constexpr rlim_t kLimit = 64 * 1024;
const std::string kLargeValue(256 * 1024, 'x');

std::string text_of(const fs::path& file) {
  const auto bytes = protect::testing::read_bytes(file);
  return protect::as_text(bytes);
}

// A data folder and a credential-store service of its own; the key goes with it.
struct Workspace {
  testing_support::TemporaryFolder temp;
  protect::CredentialStore store{protect::testing::unique_service()};
  protect::EncryptedWorkspace workspace{temp.path() / "data", store};
  ~Workspace() { (void)protect::erase_data_key(store); }
};

TEST(DiskFull, EncryptedSaveKeepsTheLastSavedMap) {
  const Workspace machine;
  const auto& temp = machine.temp;
  const auto& workspace = machine.workspace;
  ASSERT_TRUE(workspace.enable("{\"n\":1}"));
  ASSERT_TRUE(workspace.save("{\"n\":2}"));
  const std::string before = text_of(temp.path() / "data" / "korvane-data.enc");

  const auto saved = [&] {
    FileSizeLimit limit(kLimit);
    return workspace.save("{\"n\":3,\"pad\":\"" + kLargeValue + "\"}");
  }();
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error(), "cannot write temp file: File too large (os error 27)");
  EXPECT_EQ(text_of(temp.path() / "data" / "korvane-data.enc"), before);
  EXPECT_EQ(*workspace.load(), "{\"n\":2}");

  // Room again: the next save goes through and reuses the temporary file.
  ASSERT_TRUE(workspace.save("{\"n\":4}"));
  EXPECT_EQ(*workspace.load(), "{\"n\":4}");
  EXPECT_FALSE(fs::exists(temp.path() / "data" / "korvane-data.tmp"));
}

TEST(DiskFull, StoreSaveKeepsTheFileAndTheChange) {
  using namespace testing_support;
  TemporaryFolder temporary;
  const fs::path folder = temporary.path() / "au.com.velmora.tessaly";
  const fs::path file = folder / "korvane-data.json";
  shell::StorePlugin store(folder, std::chrono::hours(1));
  const json rid = ok(store, "load", {{"path", "korvane-data.json"}});
  ok(store, "set", {{"rid", rid}, {"key", "crm.contacts"}, {"value", json::array({"Trần"})}});
  ok(store, "save", {{"rid", rid}});
  const std::string before = text_of(file);

  ok(store, "set", {{"rid", rid}, {"key", "notes"}, {"value", kLargeValue}});
  const std::string refused = [&] {
    FileSizeLimit limit(kLimit);
    return refusal(store, "save", {{"rid", rid}});
  }();
  EXPECT_EQ(refused, "Couldn't write korvane-data.json: File too large (os error 27)");
  EXPECT_EQ(text_of(file), before);
  EXPECT_FALSE(fs::exists(folder / "korvane-data.json.tmp"));

  // The change was not dropped with the failed write: the next save writes it.
  ok(store, "save", {{"rid", rid}});
  EXPECT_EQ(json::parse(text_of(file))["notes"], kLargeValue);
}

}  // namespace
}  // namespace korvane

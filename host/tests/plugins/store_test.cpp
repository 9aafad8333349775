/*
 * Tests the key-value store plug-in end to end, with each test getting a fresh temporary folder
 * whose data folder, folder_, is not created in advance. "load" maps a file name inside folder_ to
 * a resource id, and the other commands act on that id. Changes are written once a quiet delay
 * (set in the constructor) has passed, or by an explicit save, or at shutdown when a store is
 * dirty. The cases also cover file permissions and the temporary file, refusing plain writes
 * beside an encrypted file, setting damaged files aside, validating names, and the atomicity of a
 * save under SIGKILL.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "plugins/plugin_call.h"
#include "support/temporary_folder.h"
#include "shell/plugins/store_file.h"
#include "shell/plugins/store_plugin.h"

namespace korvane::shell {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using json = nlohmann::json;

// Reads a file's exact bytes; a file that cannot be opened yields an empty string.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns only the permission bits; a failed stat is reported as a test failure.
unsigned mode_of(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

class StoreTest : public testing::Test {
 protected:

  // `delay` is the quiet time after the last change before the store writes on its own.
  std::unique_ptr<StorePlugin> plugin(std::chrono::milliseconds delay = std::chrono::milliseconds(30)) {
    return std::make_unique<StorePlugin>(folder_, delay);
  }
  json load(StorePlugin& store, const char* name = "korvane-data.json") { return ok(store, "load", {{"path", name}}); }

  TemporaryFolder temporary_;
  const fs::path base_ = temporary_.path();
  const fs::path folder_ = base_ / "au.com.velmora.tessaly";
};

TEST_F(StoreTest, CommandsAnswerInTheWireShapes) {
  auto store = plugin();
  // Loading the same name twice returns the same id; get_store gives null for a name that was
  // never loaded.
  const json rid = load(*store);
  EXPECT_EQ(load(*store), rid) << "loading the same file again gives the same store";
  EXPECT_EQ(ok(*store, "get_store", {{"path", "korvane-data.json"}}), rid);
  EXPECT_EQ(ok(*store, "get_store", {{"path", "other.json"}}), json());

  // get answers [value, found], which separates a missing key ([null,false]) from a stored null
  // ([null,true]).
  EXPECT_EQ(ok(*store, "get", {{"rid", rid}, {"key", "missing"}}), json::parse("[null,false]"));
  EXPECT_EQ(ok(*store, "set", {{"rid", rid}, {"key", "b"}, {"value", {{"x", 1}}}}), json());
  ok(*store, "set", {{"rid", rid}, {"key", "a"}, {"value", json::array({1, "two"})}});
  ok(*store, "set", {{"rid", rid}, {"key", "n"}, {"value", nullptr}});
  EXPECT_EQ(ok(*store, "get", {{"rid", rid}, {"key", "n"}}), json::parse("[null,true]"));
  EXPECT_EQ(ok(*store, "get", {{"rid", rid}, {"key", "b"}}), json::parse(R"([{"x":1},true])"));
  // Keys, values and entries keep insertion order (b, a, n), not sorted order.
  EXPECT_EQ(ok(*store, "keys", {{"rid", rid}}), json::parse(R"(["b","a","n"])"));
  EXPECT_EQ(ok(*store, "values", {{"rid", rid}}), json::parse(R"([{"x":1},[1,"two"],null])"));
  EXPECT_EQ(ok(*store, "entries", {{"rid", rid}}), json::parse(R"([["b",{"x":1}],["a",[1,"two"]],["n",null]])"));
  EXPECT_EQ(ok(*store, "length", {{"rid", rid}}), 3);
  EXPECT_EQ(ok(*store, "has", {{"rid", rid}, {"key", "a"}}), true);
  // delete reports whether the key existed, so a second delete answers false.
  EXPECT_EQ(ok(*store, "delete", {{"rid", rid}, {"key", "a"}}), true);
  EXPECT_EQ(ok(*store, "delete", {{"rid", rid}, {"key", "a"}}), false);
  EXPECT_EQ(ok(*store, "has", {{"rid", rid}, {"key", "a"}}), false);
  ok(*store, "clear", {{"rid", rid}});
  EXPECT_EQ(ok(*store, "length", {{"rid", rid}}), 0);

  // An unknown id and a missing argument are refused with fixed texts.
  EXPECT_EQ(refusal(*store, "get", {{"rid", 999}, {"key", "a"}}), "No store with rid 999");
  EXPECT_EQ(refusal(*store, "get", {{"rid", rid}}),
            "invalid args `key` for command `get`: command get missing required key key");
  // An unknown command is rejected by call() itself, which returns false.
  EXPECT_FALSE(store->call("no_such_command", json::object(), [](Reply) {}));
}

TEST_F(StoreTest, SaveWritesPrivateFileThatAnotherRunReadsBack) {
  {
    // The store is destroyed at the end of the block, after the explicit save.
    auto store = plugin();
    const json rid = load(*store);
    ok(*store, "set", {{"rid", rid}, {"key", "setting.theme"}, {"value", "light"}});
    ok(*store, "set", {{"rid", rid}, {"key", "crm.contacts"}, {"value", json::array({{{"id", "c_1"}}})}});
    ok(*store, "save", {{"rid", rid}});
  }
  const fs::path file = folder_ / "korvane-data.json";
  // The file is private (0600) inside a private folder (0700), and no ".tmp" sibling is left after
  // the save.
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(mode_of(folder_), 0700u);
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

  auto again = plugin();
  const json rid = load(*again);
  EXPECT_EQ(ok(*again, "entries", {{"rid", rid}}),
            json::parse(R"([["setting.theme","light"],["crm.contacts",[{"id":"c_1"}]]])"));
  // Reload picks up what another writer put on disk.
  std::ofstream(file) << R"({"k": 2})";
  // reload replaces the store's contents with what is on disk now.
  ok(*again, "reload", {{"rid", rid}});
  EXPECT_EQ(ok(*again, "get", {{"rid", rid}, {"key", "k"}}), json::parse("[2,true]"));
}

TEST_F(StoreTest, ChangesAreWrittenShortlyAfterTheLastOne) {
  // Five sets 20 ms apart keep restarting the 80 ms delay, so nothing is written until about 80 ms
  // after the last one, which holds width 4.
  auto store = plugin(std::chrono::milliseconds(80));
  const json rid = load(*store, "prefs.json");
  const fs::path file = folder_ / "prefs.json";
  for (int i = 0; i < 5; ++i) {
    ok(*store, "set", {{"rid", rid}, {"key", "width"}, {"value", i}});
    spin_for(20);
  }
  EXPECT_FALSE(fs::exists(file)) << "each change restarts the delay";
  ASSERT_TRUE(spin_until([&] { return fs::exists(file); }));
  EXPECT_EQ(json::parse(read(file)), json::parse(R"({"width":4})"));
}

// An hour-long delay means only shutdown writes here.
TEST_F(StoreTest, ExitWritesOnlyStoresChangedSinceTheirLastSave) {
  fs::create_directories(folder_);
  std::ofstream(folder_ / "untouched.json") << R"({"a":1})";
  auto store = plugin(std::chrono::hours(1));
  load(*store, "untouched.json");
  const json changed = load(*store, "changed.json");
  ok(*store, "set", {{"rid", changed}, {"key", "k"}, {"value", "v"}});
  // Someone else rewrites the untouched file meanwhile; the exit save must not put the old copy back.
  std::ofstream(folder_ / "untouched.json") << R"({"a":2})";
  store->shutdown();
  EXPECT_EQ(json::parse(read(folder_ / "untouched.json")), json::parse(R"({"a":2})"));
  EXPECT_EQ(json::parse(read(folder_ / "changed.json")), json::parse(R"({"k":"v"})"));
}

// Once korvane-data.enc exists, korvane-data.json is neither saved on request nor by the delayed
// or exit save, while other stores keep saving.
TEST_F(StoreTest, PlainDataFileIsNeverWrittenBesideTheEncryptedOne) {
  auto store = plugin();
  const json rid = load(*store);
  const json other = load(*store, "other.json");
  // Encryption is turned on: the encrypted file appears and the plain one is deleted.
  fs::create_directories(folder_);
  std::ofstream(folder_ / "korvane-data.enc") << "KVNENC1";
  ok(*store, "set", {{"rid", rid}, {"key", "secret"}, {"value", "in clear"}});
  ok(*store, "set", {{"rid", other}, {"key", "k"}, {"value", 1}});
  EXPECT_EQ(refusal(*store, "save", {{"rid", rid}}), "korvane-data.json is not written while the data file is encrypted");
  // 150 ms is longer than the 30 ms default delay, so a delayed save would have run by now.
  spin_for(150);  // past the delayed save
  store->shutdown();
  EXPECT_FALSE(fs::exists(folder_ / "korvane-data.json"));
  EXPECT_TRUE(fs::exists(folder_ / "other.json")) << "other stores are still saved";
}

TEST_F(StoreTest, DamagedFileIsSetAsideNotOverwritten) {
  fs::create_directories(folder_);
  const std::string damaged = R"({"crm.contacts": [{"id": "c_1", "na)";
  // Truncated JSON, a top-level array, an empty file and 4096 NUL bytes all count as damaged.
  for (const std::string& content : {damaged, std::string("[1,2]"), std::string(), std::string(4096, '\0')}) {
    std::ofstream(folder_ / "korvane-data.json") << content;
    auto store = plugin();
    const json rid = load(*store);
    // A damaged file loads as an empty store and is renamed aside with a
    // "korvane-data.json.corrupt-" prefix, keeping its bytes.
    EXPECT_EQ(ok(*store, "length", {{"rid", rid}}), 0);
    EXPECT_FALSE(fs::exists(folder_ / "korvane-data.json"));
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().filename().string().starts_with("korvane-data.json.corrupt-")) {
        EXPECT_EQ(read(entry.path()), content);
        // Each copy is removed once checked, so the next round again expects exactly one.
        fs::remove(entry.path());
        ++kept;
      }
    }
    EXPECT_EQ(kept, 1) << content;
  }
  // A file that cannot be read at all fails the load instead of starting empty.
  fs::create_directories(folder_ / "dir.json");
  // A directory named dir.json cannot be read at all, so the load is refused instead of starting
  // empty.
  auto store = plugin();
  EXPECT_NE(refusal(*store, "load", {{"path", "dir.json"}}).find("Couldn't read dir.json: "), std::string::npos);
}

TEST_F(StoreTest, StoreNamesStayInsideTheFolder) {
  auto store = plugin();
  // Parent references, separators of either kind, absolute paths, "." and "" are all refused with
  // the name quoted.
  for (const char* name : {"../escape.json", "sub/x.json", "/tmp/abs.json", "..", ".", "", "a\\b.json"}) {
    EXPECT_EQ(refusal(*store, "load", {{"path", name}}),
              std::string("A store must be a file name in the application-data folder: ") + name);
  }
  EXPECT_EQ(refusal(*store, "load", json::object()),
            "invalid args `path` for command `load`: command load missing required key path");
  // The refused "../escape.json" must not have created anything beside folder_.
  EXPECT_FALSE(fs::exists(base_ / "escape.json"));
}

// A process killed at any moment of a save leaves either the old content or the new, whole.
TEST_F(StoreTest, KillDuringSaveLeavesOldOrNewContent) {
  const fs::path file = folder_ / "korvane-data.json";
  auto content = [](char fill) {
    store::Map map = store::Map::object();
    // 2000 values of 300 characters make a file of roughly 600 KB, so a write lasts long enough
    // for kills to land during it.
    for (int i = 0; i < 2000; ++i) map["key." + std::to_string(i)] = std::string(300, fill);
    return map;
  };
  const store::Map old_map = content('a'), new_map = content('b');
  ASSERT_TRUE(store::write_store_file(file, old_map));

  // A fixed seed makes the 25 kill delays, 0 to 40 ms each, the same on every run.
  std::mt19937 random(42);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child alternates between the new and the old map without end, so it only stops when
      // killed.
      for (bool flip = false;; flip = !flip) (void)store::write_store_file(file, flip ? old_map : new_map);
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // With exceptions off, unparsable text yields a discarded value that equals neither map, so a
    // torn file fails the assertion.
    const auto on_disk = store::Map::parse(read(file), nullptr, false);
    ASSERT_TRUE(on_disk == old_map || on_disk == new_map) << "round " << round << ": " << read(file).size() << " bytes";
  }
}

}  // namespace
}  // namespace korvane::shell

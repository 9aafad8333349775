// Saves killed at random moments never lose the data file: after each kill it opens with the
// recovery code and holds one whole map, the last one saved or an earlier one.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "protect/data_key.h"
#include "protect/enc_file.h"
#include "protect/encrypted_workspace.h"
#include "support/temporary_folder.h"
#include "test_support.h"

extern char** environ;

namespace korvane::protect {
namespace {

using testing::numbered_map;

// Starts the writer and returns once it has finished its first save of the round, so that the
// kill lands among saves however slowly the writer starts (reaching the keyring takes a while
// on a loaded machine).
struct Writer {
  pid_t pid = 0;
  int progress = -1;  // read end of the writer's progress pipe; kept open until it is killed
};

Writer start_save_loop(const std::string& folder, const std::string& service, long first) {
  const std::string first_text = std::to_string(first);
  const char* argv[] = {KORVANE_SAVE_LOOP, folder.c_str(), service.c_str(), first_text.c_str(), nullptr};
  int progress[2];
  EXPECT_EQ(::pipe(progress), 0);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, progress[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_addclose(&actions, progress[0]);
  pid_t pid = 0;
  EXPECT_EQ(::posix_spawn(&pid, KORVANE_SAVE_LOOP, &actions, nullptr, const_cast<char**>(argv), environ), 0);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(progress[1]);
  char first_save = 0;
  EXPECT_EQ(::read(progress[0], &first_save, 1), 1) << "the writer ended before its first save";
  return {pid, progress[0]};
}

// The number of the map that the file holds, or -1 when it is not one whole map.
long map_number(const std::string& plaintext) {
  const auto comma = plaintext.find(',');
  if (!plaintext.starts_with("{\"n\":") || comma == std::string::npos) return -1;
  const long n = std::stol(plaintext.substr(5, comma - 5));
  return plaintext == numbered_map(n) ? n : -1;
}

// The header never changes after enable (checked each round), so the key that the recovery
// code unwraps once opens every later state of the file; one Argon2id run instead of one per round.
TEST(CrashSafety, KilledSavesLeaveTheOldOrTheNewMap) {
  const testing_support::TemporaryFolder temp;
  const std::string folder = (temp.path() / "data").string();
  const auto data_file = temp.path() / "data" / "korvane-data.enc";
  const std::string service = testing::unique_service();
  const CredentialStore store(service);
  const EncryptedWorkspace workspace(folder, store);
  auto code = workspace.enable(numbered_map(0));
  ASSERT_TRUE(code) << code.error();
  const Bytes created = testing::read_bytes(data_file);
  const Bytes header(created.begin(), created.begin() + kEncFixedPart);
  auto recovered = open_with_recovery_code(created, *code);
  ASSERT_TRUE(recovered) << recovered.error();

  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> pause_ms(0, 60);
  long last = 0;
  int advanced = 0;
  for (int round = 0; round < 25; ++round) {
    const Writer child = start_save_loop(folder, service, last + 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms(random)));
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    ::close(child.progress);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

    const Bytes file = testing::read_bytes(data_file);
    ASSERT_GE(file.size(), header.size()) << "round " << round << ": the file was cut";
    ASSERT_TRUE(std::equal(header.begin(), header.end(), file.begin())) << "round " << round << ": the header changed";
    auto parsed = parse_enc_file(file);
    ASSERT_TRUE(parsed) << "round " << round << ": " << parsed.error();
    auto opened = open_enc_data(*parsed, recovered->data_key);
    ASSERT_TRUE(opened) << "round " << round << ": " << opened.error();
    const long n = map_number(as_text(*opened));
    ASSERT_GE(n, last) << "round " << round << " holds garbage or an older map";
    advanced += n > last;
    last = n;
  }
  EXPECT_GT(advanced, 0) << "no save finished in any round";
  auto final_state = open_with_recovery_code(testing::read_bytes(data_file), *code);
  ASSERT_TRUE(final_state) << final_state.error();
  EXPECT_EQ(as_text(final_state->plaintext), numbered_map(last));
  EXPECT_EQ(workspace.load().value(), numbered_map(last));
  (void)erase_data_key(store);
}

}  // namespace
}  // namespace korvane::protect

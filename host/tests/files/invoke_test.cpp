// End to end through korvane-invoke: argument decoding, the bodies and the JSON the page receives.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "file_bytes.h"
#include "support/temporary_folder.h"

// The current environment is copied into each child's environment.
extern char** environ;

namespace korvane::files {
namespace {

using nlohmann::json;
using testing::exists_no_follow;
using testing::read_bytes;
using testing_support::TemporaryFolder;
using testing::write_bytes;

struct Outcome {
  int exit_code = -1;
  std::string out;  // without the final line break
};

// Runs korvane-invoke NAME ARGS with `env` added to this process's environment.
Outcome invoke(const std::string& name, const json& args, const std::vector<std::string>& env = {}) {
  // The added variables come first, so HOME=... passed here overrides the inherited HOME.
  std::vector<std::string> variables(env);
  for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);  // earlier entries win
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  // The program path comes from the KORVANE_INVOKE macro. The arguments go as one compact JSON
  // argv entry.
  std::string program = KORVANE_INVOKE, command = name, arguments = args.dump();
  // argv needs mutable char*, hence the local string copies.
  char* argv[] = {program.data(), command.data(), arguments.data(), nullptr};

  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end, and the child closes the read end.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write end, or the read loop would never see end-of-file.
  close(out[1]);
  Outcome run;
  char buffer[65536];
  // Reads until end-of-file or an error and collects everything the child printed.
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<std::size_t>(got));
  close(out[0]);
  // A failed spawn gives exit code -1 and empty output.
  if (spawned != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal also reports -1.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Only one trailing line break is removed.
  if (!run.out.empty() && run.out.back() == '\n') run.out.pop_back();
  return run;
}

// Exit code 0 means the promise resolves, with the output as its JSON.
void expect_resolves(const Outcome& run, const std::string& json_text) {
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_EQ(run.out, json_text);
}

// Exit code 1 means it rejects, with the output as the plain text.
void expect_rejects(const Outcome& run, const std::string& text) {
  EXPECT_EQ(run.exit_code, 1) << run.out;
  EXPECT_EQ(run.out, text);
}

TEST(InvokeFiles, ListDirWritesFsEntryFieldsInOrder) {
  TemporaryFolder folder;
  write_bytes(folder / "Notes.TXT", "hello");
  // A fixed modification time makes the listing's "modified" field predictable.
  const timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (folder / "Notes.TXT").c_str(), times, 0), 0);
  // The hidden ".git" folder is left out unless showHidden is true; a null showHidden counts as
  // absent.
  ASSERT_EQ(mkdir((folder / ".git").c_str(), 0755), 0);
  // The field order is exact. "ext" is lowercased, so ".TXT" gives "txt". The path is JSON-encoded
  // so that its escaping matches.
  const std::string listing = R"([{"name":"Notes.TXT","path":)" + json(folder / "Notes.TXT").dump() +
                              R"(,"is_dir":false,"size":5,"modified":1700000000,"ext":"txt"}])";
  expect_resolves(invoke("list_dir", {{"path", folder.path()}}), listing);
  expect_resolves(invoke("list_dir", {{"path", folder.path()}, {"showHidden", nullptr}}), listing);
  const Outcome all = invoke("list_dir", {{"path", folder.path()}, {"showHidden", true}});
  EXPECT_EQ(json::parse(all.out).size(), 2u);
  expect_rejects(invoke("list_dir", {{"path", folder / "missing"}}),
                 "Couldn't read folder: No such file or directory (os error 2)");
}

TEST(InvokeFiles, HomeDirAnswersTheProfileFolder) {
  // HOME is answered as given, and the non-ASCII character stays unescaped in the JSON.
  expect_resolves(invoke("home_dir", json::object(), {"HOME=/home/zoë"}), R"("/home/zoë")");
}

TEST(InvokeFiles, ManagementCommandsAnswerPathsOrSentences) {
  TemporaryFolder folder;
  write_bytes(folder / "a.txt", "a");
  expect_resolves(invoke("create_dir", {{"path", folder.path()}, {"name", "Box"}}), json(folder / "Box").dump());
  expect_rejects(invoke("create_dir", {{"path", folder.path()}, {"name", "Box"}}),
                 "An item with that name already exists.");
  expect_rejects(invoke("rename_path", {{"from", folder / "a.txt"}, {"toName", "../a.txt"}}), "Invalid path.");
  expect_resolves(invoke("copy_path", {{"from", folder / "a.txt"}, {"toDir", folder / "Box"}}),
                  json(folder / "Box/a.txt").dump());
  expect_rejects(invoke("move_path", {{"from", folder / "a.txt"}, {"toDir", folder / "Box"}}),
                 "The destination already has an item with that name.");
  expect_resolves(invoke("rename_path", {{"from", folder / "a.txt"}, {"toName", "b.txt"}}),
                  json(folder / "b.txt").dump());
  expect_resolves(invoke("move_path", {{"from", folder / "b.txt"}, {"toDir", folder / "Box"}}),
                  json(folder / "Box/b.txt").dump());
  expect_rejects(invoke("copy_path", {{"from", folder / "Box"}, {"toDir", folder.path()}}),
                 "Copying whole folders isn't supported yet.");
}

TEST(InvokeFiles, TextFilesRoundTripAsUtf8) {
  TemporaryFolder folder;
  expect_resolves(invoke("write_text_file", {{"path", folder / "t.txt"}, {"content", "héllo\n"}}), "null");
  EXPECT_EQ(read_bytes(folder / "t.txt"), "héllo\n");
  expect_resolves(invoke("read_text_file", {{"path", folder / "t.txt"}}), R"("héllo\n")");
  // Two bytes take "h" and the first byte of the two-byte "é". The cut byte is answered as U+FFFD.
  expect_resolves(invoke("read_text_file", {{"path", folder / "t.txt"}, {"maxBytes", 2}}), "\"h\uFFFD\"");
  expect_resolves(invoke("read_text_file", {{"path", folder / "t.txt"}, {"maxBytes", 0}}), R"("")");
  write_bytes(folder / "big.txt", std::string(300000, 'z'));
  // Without maxBytes the read stops at 200000 bytes, so the 300000-byte file comes back shortened.
  EXPECT_EQ(json::parse(invoke("read_text_file", {{"path", folder / "big.txt"}}).out).get<std::string>().size(),
            200000u);
  // A folder is refused even when zero bytes would be read.
  expect_rejects(invoke("read_text_file", {{"path", folder.path()}, {"maxBytes", 0}}),
                 "Couldn't read file: Is a directory (os error 21)");
  // A missing parent folder is not created.
  expect_rejects(invoke("write_text_file", {{"path", folder / "no/t.txt"}, {"content", ""}}),
                 "Couldn't write file: No such file or directory (os error 2)");
}

TEST(InvokeFiles, TrashPathsMovesToThePrivateTrash) {
  TemporaryFolder folder;
  std::filesystem::create_directories(folder / "home");
  write_bytes(folder / "home/old.txt", "o");
  const std::string data = folder / "home/.local/share";
  // HOME and XDG_DATA_HOME point inside the temporary folder, so the trash used is
  // XDG_DATA_HOME/Trash with its files and info folders.
  expect_resolves(invoke("trash_paths", {{"paths", {folder / "home/old.txt"}}},
                         {"HOME=" + (folder / "home"), "XDG_DATA_HOME=" + data}),
                  "null");
  EXPECT_FALSE(exists_no_follow(folder / "home/old.txt"));
  EXPECT_EQ(read_bytes(data + "/Trash/files/old.txt"), "o");
  // The .trashinfo file records the original absolute path on its own Path= line.
  EXPECT_NE(read_bytes(data + "/Trash/info/old.txt.trashinfo").find("\nPath=" + (folder / "home/old.txt") + "\n"),
            std::string::npos);
}

}  // namespace
}  // namespace korvane::files

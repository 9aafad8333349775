// The credential store and its three commands, against the session's real Secret Service.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "app/command_table.h"
#include "protect/credential_store.h"
#include "support/temporary_folder.h"
#include "test_support.h"

namespace korvane::protect {
namespace {

using testing::unique_service;
using testing_support::TemporaryFolder;

// Output of a shell command, and whether it exited with 0.
std::pair<std::string, bool> run(const std::string& command, const std::string& input = {}) {
  // With input the command's standard input is written and its output is not captured; success
  // means an exit status of 0 from pclose.
  if (!input.empty()) {
    FILE* pipe = ::popen(command.c_str(), "w");
    std::fwrite(input.data(), 1, input.size(), pipe);
    return {"", ::pclose(pipe) == 0};
  }
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  // Reads until end of output, whatever its length.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  return {output, ::pclose(pipe) == 0};
}

// secret-tool, the Secret Service's own command-line client, storing and reading entries.
void tool_store(const std::string& service, const std::string& account, const std::string& secret,
                const std::string& extra = "") {
  // The secret goes to secret-tool on standard input; extra appends further attribute pairs to the
  // item.
  ASSERT_TRUE(run("secret-tool store --label=test service " + service + " account " + account + extra, secret).second);
}

// An exit status other than 0, as when no item matches, becomes std::nullopt; error output is
// discarded.
std::optional<std::string> tool_lookup(const std::string& service, const std::string& account) {
  auto [output, ok] = run("secret-tool lookup service " + service + " account " + account + " 2>/dev/null");
  return ok ? std::optional(output) : std::nullopt;
}

TEST(CredentialStore, KeepsSecretsExactlyPerAccount) {
  const CredentialStore store(unique_service());
  // read yields std::nullopt for an account with no entry, and erasing it still succeeds.
  EXPECT_EQ(store.read("jwt").value(), std::nullopt);
  EXPECT_TRUE(store.erase("jwt"));  // missing counts as removed
  ASSERT_TRUE(store.write("jwt", "first"));
  // A second write replaces the first, keeping the white space.
  ASSERT_TRUE(store.write("jwt", "  second\n"));  // replaces, white space kept
  EXPECT_EQ(store.read("jwt").value(), "  second\n");
  const std::string with_nul("a\0b", 3);
  ASSERT_TRUE(store.write("email.secret.m1", with_nul));
  EXPECT_EQ(store.read("email.secret.m1").value(), with_nul);
  ASSERT_TRUE(store.write("empty", ""));
  // An empty secret is kept as an entry of its own, distinct from no entry.
  EXPECT_EQ(store.read("empty").value(), "");  // an empty text, not "no entry"
  EXPECT_TRUE(store.erase("jwt"));
  // Erasing twice succeeds both times.
  EXPECT_TRUE(store.erase("jwt"));
  EXPECT_EQ(store.read("jwt").value(), std::nullopt);
  EXPECT_EQ(store.read("email.secret.m1").value(), with_nul);
}

// Items are told apart by the service attribute, so writing and erasing in one service leaves
// another's item with the same account.
TEST(CredentialStore, LeavesOtherServicesAlone) {
  const std::string mine = unique_service(), theirs = unique_service();
  tool_store(theirs, "jwt", "theirs");
  const CredentialStore store(mine);
  EXPECT_EQ(store.read("jwt").value(), std::nullopt);
  ASSERT_TRUE(store.write("jwt", "mine"));
  ASSERT_TRUE(store.erase("jwt"));
  EXPECT_EQ(tool_lookup(theirs, "jwt"), "theirs");
}

// The store uses the same service and account attributes as secret-tool, so each side reads what
// the other wrote.
TEST(CredentialStore, SharesEntriesWithOtherClients) {
  const std::string service = unique_service();
  const CredentialStore store(service);
  ASSERT_TRUE(store.write("jwt", "token"));
  EXPECT_EQ(tool_lookup(service, "jwt"), "token");
  tool_store(service, "jwt", "replaced\n");
  EXPECT_EQ(store.read("jwt").value(), "replaced\n");
}

TEST(CredentialStore, ReportsTheStoresFaults) {
  const std::string service = unique_service();
  const CredentialStore store(service);
  tool_store(service, "binary", "\xff\xfe");
  // A stored secret that is not UTF-8 is refused on reading.
  EXPECT_EQ(store.read("binary").error(), "Data is not UTF-8 encoded");
  // Two items carry (service, account): one of ours and one with an extra attribute.
  ASSERT_TRUE(store.write("twice", "one"));
  tool_store(service, "twice", "two", " origin elsewhere");
  // All three operations refuse when two items match rather than choose one.
  for (const auto& error : {store.read("twice").error(), store.write("twice", "x").error(), store.erase("twice").error()}) {
    EXPECT_TRUE(error.starts_with("Entry is matched by 2 credentials: [")) << error;
  }
}

// The commands, through the same dispatcher as the window.
std::pair<bool, nlohmann::json> invoke(std::string_view name, const nlohmann::json& args) {
  // Goes through dispatch with the handle built from the environment, so the commands see the same
  // store the program uses; the reply's JSON text is parsed for comparison.
  const auto reply = dispatch(AppHandle::from_environment(), name, Payload(args));
  return {reply->ok, nlohmann::json::parse(reply->json)};
}

TEST(KeychainCommands, ReachTheProgramsEntries) {
  // The process id in the account name keeps concurrent test runs apart.
  const std::string key = "test." + std::to_string(::getpid()) + ".jwt";
  // A missing entry comes back as success with JSON null.
  EXPECT_EQ(invoke("keychain_get", {{"key", key}}), std::pair(true, nlohmann::json()));
  EXPECT_EQ(invoke("keychain_set", {{"key", key}, {"value", " eyJ.token "}}), std::pair(true, nlohmann::json()));
  // keychain_set stores under the program's own service name, where secret-tool finds the value
  // with its spaces kept.
  EXPECT_EQ(tool_lookup("com.velmora.korvane", key), " eyJ.token ");
  EXPECT_EQ(invoke("keychain_get", {{"key", key}}), std::pair(true, nlohmann::json(" eyJ.token ")));
  // Deleting succeeds whether or not the entry is there.
  EXPECT_EQ(invoke("keychain_delete", {{"key", key}}).first, true);
  EXPECT_EQ(invoke("keychain_delete", {{"key", key}}).first, true);
  EXPECT_EQ(tool_lookup("com.velmora.korvane", key), std::nullopt);
  EXPECT_EQ(invoke("keychain_get", {{"key", key}}), std::pair(true, nlohmann::json()));
}

TEST(KeychainCommands, RefuseTheDataKeyAndNulInNames) {
  const std::pair<std::string, std::string> refused[] = {
      {"data-key", "Attribute account is invalid: reserved for the workspace data key"},
      {std::string("jwt\0x", 5), "Attribute account is invalid: contains a NUL character"},
  };
  for (const auto& [key, text] : refused) {
    for (const auto& [name, args] : {std::pair("keychain_get", nlohmann::json{{"key", key}}),
                                     std::pair("keychain_set", nlohmann::json{{"key", key}, {"value", "x"}}),
                                     std::pair("keychain_delete", nlohmann::json{{"key", key}})}) {
      // A refusal is ok false with the error as a JSON string.
      EXPECT_EQ(invoke(name, args), std::pair(false, nlohmann::json(text))) << name;
    }
  }
}

// Without a session bus, or on a bus where no Secret Service runs, the store cannot be reached.
TEST(KeychainCommands, ReportAnUnreachableStore) {
  const TemporaryFolder dir;
  const std::string bus_config = (dir.path() / "bus.conf").string();
  // A session bus that listens in the temporary folder and lets anyone own any name, yet no Secret
  // Service runs on it.
  std::ofstream(bus_config) << "<busconfig><type>session</type><listen>unix:dir=" << dir.path().string()
                            << "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>";
  const std::string invoke_get = std::string(KORVANE_INVOKE) + " keychain_get '{\"key\":\"jwt\"}'";
  const std::string commands[] = {
      "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (dir.path() / "no-bus").string() + " " + invoke_get,
      "dbus-run-session --config-file=" + bus_config + " -- " + invoke_get + " 2>/dev/null",
  };
  for (const auto& command : commands) {
    auto [output, ok] = run(command);
    EXPECT_FALSE(ok);
    // Both cases fail with the same prefix, whether the bus or only the Secret Service is missing.
    EXPECT_TRUE(output.starts_with("Couldn't access platform secure storage: ")) << output;
  }
}

}  // namespace
}  // namespace korvane::protect

// The five encrypted-workspace operations on a private folder and a private service of the
// real Secret Service.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fcntl.h>

#include <future>
#include <thread>

#include "protect/base64.h"
#include "protect/data_folder.h"
#include "protect/data_key.h"
#include "protect/enc_file.h"
#include "protect/encrypted_workspace.h"
#include "protect/random.h"
#include "support/temporary_folder.h"
#include "test_support.h"

namespace korvane::protect {
namespace {

using testing::read_bytes;
using testing::unique_service;
using testing::write_bytes;
using testing_support::TemporaryFolder;
namespace fs = std::filesystem;

// Holds non-ASCII text, so every enable-then-load round trip also checks that multi-byte UTF-8
// comes back byte for byte.
constexpr std::string_view kMap = "{\"setting.lang\":\"vi\",\"crm.contacts\":[{\"name\":\"Trần\"}]}";
// The exact refusal that load and save are expected to give when the encrypted file is present but
// this machine's store holds no key for it.
constexpr const char* kKeyMissing = "this machine's key is missing — unlock with your recovery code";

// One machine: a data folder that does not exist yet and a credential store of its own.
struct Machine {
  // Declaration order matters: temp is built first because folder reads temp.path(), and workspace
  // is built last because it takes folder and store; destruction runs in reverse, so workspace
  // goes before what it refers to.
  TemporaryFolder temp;
  // Two levels below the temporary folder and not created here, so status first sees nothing and
  // enable must create the path itself (the test checks 0700 on this innermost folder).
  fs::path folder = temp.path() / "config" / "au.com.velmora.tessaly";
  // A fresh service name for each Machine, so the two Machines of one test never see each other's
  // key.
  CredentialStore store{unique_service()};
  EncryptedWorkspace workspace{folder, store};

  // The key lives in the credential store, outside the temporary folder, so it is erased here; the
  // result is discarded, so a Machine that never stored a key ends quietly.
  ~Machine() { (void)erase_data_key(store); }
  fs::path file(const char* name) const { return folder / name; }
  // On failure the expectation is recorded and an empty code is returned, so the test keeps
  // running and fails at later checks instead of dereferencing an empty result.
  std::string enable(std::string_view map = kMap) {
    auto code = workspace.enable(map);
    EXPECT_TRUE(code) << code.error();
    return code ? *code : "";
  }
  // Same pattern as enable: a failed status records the error and yields a default EncStatus.
  EncStatus status() const {
    auto status = workspace.status();
    EXPECT_TRUE(status) << status.error();
    return status ? *status : EncStatus{};
  }
};

mode_t mode_of(const fs::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits, so a folder compares equal to 0700; a failed stat leaves the zeroed struct,
  // giving 0.
  return info.st_mode & 07777;
}

TEST(EncryptedWorkspace, EnableLoadAndSave) {
  Machine m;
  EXPECT_EQ(m.status(), (EncStatus{false, false}));
  // A plaintext file in place before enable, so the test can check that enable removes it.
  std::ofstream(m.file("korvane-data.json")) << kMap;
  const std::string code = m.enable();
  // A recovery code is 29 characters, as in the hand-made code further down: six groups of four
  // plus five dashes, 24 + 5 = 29.
  EXPECT_EQ(code.size(), 29u);
  EXPECT_TRUE(fs::exists(m.file("korvane-data.enc")));
  EXPECT_FALSE(fs::exists(m.file("korvane-data.json")));
  // The atomic write's temporary file must not be left behind after a successful enable.
  EXPECT_FALSE(fs::exists(m.file("korvane-data.tmp")));
  EXPECT_EQ(mode_of(m.folder), 0700u);
  EXPECT_EQ(mode_of(m.file("korvane-data.enc")), 0600u);
  EXPECT_EQ(m.status(), (EncStatus{true, true}));
  EXPECT_EQ(m.workspace.load().value(), kMap);

  const Bytes before = read_bytes(m.file("korvane-data.enc"));
  ASSERT_TRUE(m.workspace.save("{\"n\":2}"));
  EXPECT_EQ(m.workspace.load().value(), "{\"n\":2}");
  const Bytes after = read_bytes(m.file("korvane-data.enc"));
  // The first kEncFixedPart bytes are the same before and after save, so saving rewrites only what
  // follows them; the next lines show the recovery code from enable still opens the new contents.
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + kEncFixedPart, after.begin()));
  auto opened = open_with_recovery_code(after, code);
  ASSERT_TRUE(opened) << opened.error();
  EXPECT_EQ(as_text(opened->plaintext), "{\"n\":2}");
}

TEST(EncryptedWorkspace, EnableWorksWithoutAPlainFileAndOnlyOnce) {
  Machine m;
  m.enable();
  const Bytes file = read_bytes(m.file("korvane-data.enc"));
  // A second enable is refused, and the following checks show it touched neither the file bytes
  // nor the stored map (load still gives kMap, not "{}").
  EXPECT_EQ(m.workspace.enable("{}").error(), "encryption is already on");
  EXPECT_EQ(read_bytes(m.file("korvane-data.enc")), file);
  EXPECT_EQ(m.workspace.load().value(), kMap);
}

// A failure after the file was written leaves the workspace plain again: no data that only an
// unseen code could open.
TEST(EncryptedWorkspace, FailedEnableUndoesItsWork) {
  Machine m;
  // A non-empty folder at the plaintext path makes its removal fail only after the encrypted file
  // has been written, which exercises the undo path.
  fs::create_directories(m.file("korvane-data.json") / "in-the-way");  // cannot be removed as a file
  EXPECT_EQ(m.workspace.enable(kMap).error(), "cannot remove the plaintext file: Is a directory (os error 21)");
  EXPECT_FALSE(fs::exists(m.file("korvane-data.enc")));
  EXPECT_EQ(m.status(), (EncStatus{false, false}));
  EXPECT_TRUE(fs::exists(m.file("korvane-data.json")));
}

TEST(EncryptedWorkspace, SaveRefusesAKeyThatIsNotTheFilesOwn) {
  Machine m;
  m.enable();
  // Replaces the file's key with a fresh, well-formed random key that cannot open the file.
  ASSERT_TRUE(store_data_key(m.store, random_key().value()));
  const Bytes file = read_bytes(m.file("korvane-data.enc"));
  EXPECT_EQ(m.status(), (EncStatus{true, true}));  // well-formed counts as unlocked
  EXPECT_EQ(m.workspace.save("{}").error(), "wrong key or the data has been tampered with");
  EXPECT_EQ(m.workspace.load().error(), "wrong key or the data has been tampered with");
  // Save fails before writing anything: the file's bytes are unchanged.
  EXPECT_EQ(read_bytes(m.file("korvane-data.enc")), file);
}

TEST(EncryptedWorkspace, UnlockOnASecondMachine) {
  Machine first, second;
  const std::string code = first.enable();
  fs::create_directories(second.folder);
  // Only the encrypted file is copied; the second store has no key, so the first status flag
  // follows the file and the second follows the key.
  fs::copy_file(first.file("korvane-data.enc"), second.file("korvane-data.enc"));
  EXPECT_EQ(second.status(), (EncStatus{true, false}));
  EXPECT_EQ(second.workspace.load().error(), kKeyMissing);
  EXPECT_EQ(second.workspace.save("{}").error(), kKeyMissing);

  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(c));
  // The test expects a lowercased code to be refused and the status to stay locked, so the code is
  // compared without folding case.
  EXPECT_EQ(second.workspace.unlock_with_recovery_code(lower).error(), "that recovery code does not match this file");
  EXPECT_EQ(second.status(), (EncStatus{true, false}));

  // Spaces and a CRLF around the code are trimmed; a successful unlock returns the decrypted map
  // and stores the key, so the later load needs no code.
  EXPECT_EQ(second.workspace.unlock_with_recovery_code("  " + code + "\r\n").value(), kMap);
  EXPECT_EQ(second.status(), (EncStatus{true, true}));
  EXPECT_EQ(second.workspace.load().value(), kMap);
}

TEST(EncryptedWorkspace, AbsentFileRefusals) {
  Machine m;
  // Load with no file gives its own message, while unlock and save pass on the operating system's
  // "no such file" error.
  EXPECT_EQ(m.workspace.load().error(), "no encrypted data file");
  EXPECT_EQ(m.workspace.unlock_with_recovery_code("AAAA").error(), "No such file or directory (os error 2)");
  // A key is stored first so that save gets past the key check and reaches the missing file; it
  // must not create the file.
  ASSERT_TRUE(store_data_key(m.store, random_key().value()));
  EXPECT_EQ(m.workspace.save("{}").error(), "No such file or directory (os error 2)");
  EXPECT_FALSE(fs::exists(m.file("korvane-data.enc")));
}

// Only "no such file" means absent: any other failure to look at the file stops the command.
TEST(EncryptedWorkspace, UnreadableFileStateIsAnError) {
  Machine m;
  fs::create_directories(m.folder);
  // A link that names itself makes every lookup fail with a loop error rather than "not found", so
  // each command must report it instead of treating the file as absent.
  fs::create_symlink("korvane-data.enc", m.file("korvane-data.enc"));  // a loop
  const std::string text = "Too many levels of symbolic links (os error 40)";
  EXPECT_EQ(m.workspace.status().error(), text);
  EXPECT_EQ(m.workspace.enable(kMap).error(), text);
  EXPECT_EQ(m.workspace.load().error(), text);
}

TEST(EncryptedWorkspace, StoredKeyFaults) {
  // Keys of 31, 32 and 33 bytes; only the 32-byte one is accepted later.
  const Bytes key31(31, 7), key32(32, 7), key33(33, 7);
  const std::pair<std::string, std::string> cases[] = {
      {"not base64!", "stored key is corrupt: "},
      {base64_encode(key32).substr(0, 43), "stored key is corrupt: "},  // padding dropped
      {base64_encode(key31), "stored key has the wrong length"},
      {base64_encode(key33), "stored key has the wrong length"},
      {"", "stored key has the wrong length"},
  };
  Machine m;
  m.enable();
  for (const auto& [stored, text] : cases) {
    // Writes raw text straight to the key's account, bypassing store_data_key, so malformed values
    // can be planted.
    ASSERT_TRUE(m.store.write(kDataKeyAccount, stored));
    const std::string errors[] = {m.workspace.status().error(), m.workspace.load().error(),
                                  m.workspace.save("{}").error()};
    // Corrupt-key messages carry decoder detail after the colon, so only the prefix is compared,
    // for all three commands.
    for (const auto& error : errors) EXPECT_TRUE(error.starts_with(text)) << stored << " gave " << error;
  }
  // Line breaks and spaces at the ends of a well-formed key are fine.
  ASSERT_TRUE(m.store.write(kDataKeyAccount, " " + base64_encode(key32) + "\n"));
  EXPECT_EQ(m.status(), (EncStatus{true, true}));
}

TEST(EncryptedWorkspace, DecryptedDataMustBeUtf8) {
  Machine m;
  fs::create_directories(m.folder);
  const Key key = random_key().value();
  // A code built by hand in the 29-character form, used both to build the file and to unlock it.
  const std::string code = "ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2";
  // Byte 0xC3 opens a two-byte sequence but is followed by a quote; counting {"a":" as indices 0
  // to 5 puts the bad byte at index 6, as the expected message says.
  write_bytes(m.file("korvane-data.enc"), build_enc_file(key, code, as_bytes("{\"a\":\"\xc3\"}")).value());
  const std::string text = "decrypted data is not valid UTF-8: invalid byte sequence of 1 byte at index 6";
  EXPECT_EQ(m.workspace.unlock_with_recovery_code(code).error(), text);
  // Although unlock failed on the text, the key it recovered stays in the store, so status reads
  // unlocked and load meets the same UTF-8 error.
  EXPECT_EQ(m.status(), (EncStatus{true, true}));  // the recovered key stays stored
  EXPECT_EQ(m.workspace.load().error(), text);
}

// One failure case: what labels its assertion messages, arrange prepares the fresh folder before
// the write, and text is the expected error.
struct WriteFault {
  const char* what;
  std::function<void(const fs::path& folder)> arrange;
  std::string text;
};

TEST(WriteAtomic, FailuresLeaveTheTargetAsItWas) {
  const WriteFault cases[] = {
      {"temporary name taken by a folder",
       [](const fs::path& folder) {
         write_bytes(folder / "korvane-data.enc", as_bytes("old"));
         // A folder holding a child sits where the temporary file would go, so the temporary file
         // cannot be created.
         fs::create_directories(folder / "korvane-data.tmp" / "x");
       },
       "cannot create temp file: Is a directory (os error 21)"},
      {"target is a folder",
       [](const fs::path& folder) { fs::create_directories(folder / "korvane-data.enc" / "x"); },
       "cannot replace the data file: Is a directory (os error 21)"},
  };
  for (const auto& c : cases) {
    const TemporaryFolder temp;
    c.arrange(temp.path());
    // read_bytes gives empty bytes for a folder, so in the folder-target case the directory check
    // on the next lines carries the comparison.
    const Bytes before = read_bytes(temp.path() / "korvane-data.enc");
    const bool target_was_folder = fs::is_directory(temp.path() / "korvane-data.enc");
    auto written = write_atomic(temp.path() / "korvane-data.enc", as_bytes("new"));
    // ASSERT stops the whole test at the first case that unexpectedly succeeds.
    ASSERT_FALSE(written) << c.what;
    EXPECT_EQ(written.error(), c.text) << c.what;
    EXPECT_EQ(fs::is_directory(temp.path() / "korvane-data.enc"), target_was_folder) << c.what;
    EXPECT_EQ(read_bytes(temp.path() / "korvane-data.enc"), before) << c.what;
  }
}

TEST(WriteAtomic, ReusesALeftoverTemporaryFile) {
  const TemporaryFolder temp;
  // The leftover is longer than "new"; unless the temporary file is truncated, its tail would
  // follow "new" in the result.
  write_bytes(temp.path() / "korvane-data.tmp", as_bytes("a longer leftover from a failed write"));
  ASSERT_TRUE(write_atomic(temp.path() / "korvane-data.enc", as_bytes("new")));
  EXPECT_EQ(as_text(read_bytes(temp.path() / "korvane-data.enc")), "new");
  EXPECT_FALSE(fs::exists(temp.path() / "korvane-data.tmp"));
}

// A writer in another process holds the folder's lock: this one waits for it.
TEST(WriteAtomic, WaitsForTheFolderLock) {
  const TemporaryFolder temp;
  // The folder itself is opened and locked, standing in for another writer's lock on it.
  const int folder = ::open(temp.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  // flock locks belong to the open file description, so a second open in this process
  // contends like another process would.
  auto writer = std::async(std::launch::async, [&] { return write_atomic(temp.path() / "korvane-data.enc", as_bytes("x")); });
  // Waiting 200 ms without a result shows the writer is blocked, though only within that window.
  EXPECT_EQ(writer.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  EXPECT_FALSE(fs::exists(temp.path() / "korvane-data.enc"));
  ::flock(folder, LOCK_UN);
  ::close(folder);
  // Once the lock is released the blocked write completes and succeeds.
  EXPECT_TRUE(writer.get());
  EXPECT_TRUE(fs::exists(temp.path() / "korvane-data.enc"));
}

}  // namespace
}  // namespace korvane::protect

/*
 * Tests the opener plug-in against a desktop whose only handler is a recorder script, so each
 * launch can be read back from a log. SetUpTestSuite builds, once for the suite, XDG data and
 * config trees in which recorder.desktop is the default for https, mailto, text/plain and
 * inode/directory; the recorder appends its first argument to opened.log. Each test then deletes
 * the log and sets the plug-in up with an AppHandle whose home is base_/home, and opened() polls
 * the log until enough lines exist. The cases check which URLs and paths get through, the exact
 * refusal texts, and the fallback of revealing an item.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "plugins/plugin_call.h"
#include "support/temporary_folder.h"
#include "shell/plugins/opener_plugin.h"

namespace korvane::shell {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using json = nlohmann::json;

// The desktop's default handler for web and mail addresses, text files and folders is a small
// recorder program, so what the opener hands to the system can be read back.
class OpenerTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // /var/tmp lies outside the path scope's fixed roots, so only the test's home folder admits
    // files; outside.txt therefore sits out of scope. The folder is deleted in TearDownTestSuite.
    folder_ = new TemporaryFolder("/var/tmp");
    base_ = folder_->path();
    fs::create_directories(base_ / "data" / "applications");
    fs::create_directories(base_ / "config");
    fs::create_directories(base_ / "home" / "Documents");
    std::ofstream(base_ / "home" / "Documents" / "notes.txt") << "notes";
    std::ofstream(base_ / "outside.txt") << "outside";
    // A link that lives inside home but points outside it; opening it must be refused once it is
    // resolved.
    fs::create_symlink(base_ / "outside.txt", base_ / "home" / "link-out.txt");

    const fs::path recorder = base_ / "recorder.sh";
    // The script appends "$1" and a newline to opened.log, whose absolute path is written into it
    // between single quotes.
    std::ofstream(recorder) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (base_ / "opened.log").string() << "'\n";
    // owner_all gives mode 0700 so the handler can execute the script.
    fs::permissions(recorder, fs::perms::owner_all);
    // The %u field code passes a single address or path, which the script reads as $1.
    std::ofstream(base_ / "data" / "applications" / "recorder.desktop")
        << "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" << recorder.string() << " %u\n"
        << "MimeType=x-scheme-handler/https;x-scheme-handler/mailto;text/plain;inode/directory;\n";
    // Makes the recorder the default for each of the four types its entry declares.
    std::ofstream(base_ / "config" / "mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/https=recorder.desktop\nx-scheme-handler/mailto=recorder.desktop\n"
        << "text/plain=recorder.desktop\ninode/directory=recorder.desktop\n";
    // Read once by GIO on first use, which comes after this.
    g_setenv("XDG_DATA_HOME", (base_ / "data").c_str(), TRUE);
    // Both variables are set before any GIO call in this process, since GIO reads them once.
    g_setenv("XDG_CONFIG_HOME", (base_ / "config").c_str(), TRUE);
  }
  static void TearDownTestSuite() { delete folder_; }

  void SetUp() override {
    // Removing the log makes opened(n) count only this test's launches; removing a missing file is
    // not an error.
    fs::remove(base_ / "opened.log");
    // Only the app handle is supplied; there is no window or web view.
    opener_.setup(ShellContext{nullptr, nullptr, &app_});
  }

  // The addresses the recorder received so far, once `count` have arrived.
  std::vector<std::string> opened(std::size_t count) {
    std::vector<std::string> lines;
    // The whole log is reread on each poll because the recorder runs in another process and
    // appends at its own pace.
    spin_until([&] {
      lines.clear();
      std::ifstream log(base_ / "opened.log");
      for (std::string line; std::getline(log, line);) lines.push_back(line);
      return lines.size() >= count;
    });
    // After spin_until's timeout the lines read so far are returned even if fewer than `count`, so
    // the caller's comparison fails rather than hangs.
    return lines;
  }
  // Local files reach the handler as paths.
  static std::string local(const fs::path& path) { return fs::canonical(path).string(); }

  static inline TemporaryFolder* folder_ = nullptr;
  static inline fs::path base_;
  // base_ is already set when this initialiser runs, because SetUpTestSuite runs before any
  // fixture is constructed.
  AppHandle app_{base_ / "home", base_ / "config" / "app", base_ / "data" / "app"};
  OpenerPlugin opener_;
};

TEST_F(OpenerTest, OpensAddressesOfTheFourSchemes) {
  EXPECT_EQ(ok(opener_, "open_url", {{"url", "https://korvane.app/pricing?plan=pro"}}), json());
  EXPECT_EQ(ok(opener_, "open_url", {{"url", "mailto:hello@korvane.app"}}), json());
  // Both addresses reach the handler verbatim, query string included, in the order they were
  // opened.
  EXPECT_EQ(opened(2), (std::vector<std::string>{"https://korvane.app/pricing?plan=pro", "mailto:hello@korvane.app"}));
}

TEST_F(OpenerTest, RefusesAddressesOutsideTheScope) {
  // "http:relative" has an allowed scheme but no "//" authority; every refusal repeats the URL as
  // given.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "smb://server/share", "http:relative"}) {
    EXPECT_EQ(refusal(opener_, "open_url", {{"url", url}}), std::string("Not allowed to open URL: ") + url);
  }
}

TEST_F(OpenerTest, OpensFilesWithinThePathScopeOnly) {
  const fs::path notes = base_ / "home" / "Documents" / "notes.txt";
  // A ".." that stays inside home is accepted, and the handler receives the canonical path.
  EXPECT_EQ(ok(opener_, "open_path", {{"path", (base_ / "home" / "Documents" / ".." / "Documents" / "notes.txt").string()}}), json());
  EXPECT_EQ(opened(1), std::vector<std::string>{local(notes)});
  for (const fs::path& path : {fs::path("/etc/hostname"), base_ / "home" / "link-out.txt", base_ / "home" / "missing.txt",
                               base_ / "home" / ".." / "outside.txt"}) {
    // The refusal quotes the path as passed, not its resolved form.
    EXPECT_EQ(refusal(opener_, "open_path", {{"path", path.string()}}), "Not allowed to open path: " + path.string());
  }
}

TEST_F(OpenerTest, RevealFallsBackToOpeningTheFolder) {
  // This session has no file manager service, so the folder itself is opened.
  EXPECT_EQ(ok(opener_, "reveal_item_in_dir", {{"paths", {(base_ / "home" / "Documents" / "notes.txt").string()}}}), json());
  // With no file manager available, the parent folder of the item is opened, in canonical form.
  EXPECT_EQ(opened(1), std::vector<std::string>{local(base_ / "home" / "Documents")});
  // A missing item is refused with the system's error text appended.
  EXPECT_EQ(refusal(opener_, "reveal_item_in_dir", {{"paths", {(base_ / "nothing-here").string()}}}),
            "Couldn't find " + (base_ / "nothing-here").string() + ": No such file or directory");
}

}  // namespace
}  // namespace korvane::shell

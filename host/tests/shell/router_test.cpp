// Routing of the page's calls and the navigation rules, without a window.
#include <gtest/gtest.h>

#include "shell/policy.h"
#include "shell/router.h"

namespace korvane::shell {
namespace {

// A plug-in that answers "now" at once with its arguments, keeps "later" for the test to
// answer, and knows no other command.
class EchoPlugin : public Plugin {
 public:
  std::string_view name() const override { return "echo"; }
  // Every command and its arguments are recorded before dispatch, even unknown ones; the bytes
  // test relies on "missing" still recording its arguments.
  bool call(std::string_view command, const nlohmann::json& args, Respond respond) override {
    calls.emplace_back(command);
    last_args = args;
    if (command == "now") {
      respond({true, args.dump()});
      return true;
    }
    if (command == "later") {
      // The reply callback is kept so the test can answer after route has returned.
      pending = std::move(respond);
      return true;
    }
    // Returning false is what the router turns into "not found".
    return false;
  }
  std::vector<std::string> calls;
  nlohmann::json last_args;
  Respond pending;
};

// A permission check that returns no text admits every call; returned text becomes the rejection
// message.
std::optional<std::string> grant_all(std::string_view, const package::Caller&) { return std::nullopt; }

class RouterTest : public testing::Test {
 protected:
  // echo() casts plugins[0], so the echo plugin must stay first.
  RouterTest() { plugins.push_back(std::make_unique<EchoPlugin>()); }

  EchoPlugin& echo() { return static_cast<EchoPlugin&>(*plugins[0]); }

  // Routes one call and returns the answers it received (so far).
  std::vector<Reply> route(const Router& router, std::string_view name, Payload args, bool local_page = true) {
    // Answers live in a shared vector so a reply callback kept by a plugin stays valid after this
    // helper returns; the returned copy holds only the answers received so far.
    auto answers = std::make_shared<std::vector<Reply>>();
    router.route(name, args, local_page, [answers](Reply reply) { answers->push_back(std::move(reply)); });
    return *answers;
  }

  static std::string rejection_text(const std::vector<Reply>& answers) {
    EXPECT_EQ(answers.size(), 1u);
    if (answers.size() != 1) return {};
    EXPECT_FALSE(answers[0].ok);
    // The rejection text arrives JSON-encoded, so it is parsed as a JSON string.
    return nlohmann::json::parse(answers[0].json).get<std::string>();
  }

  // The first path is what the home_dir host command answers.
  AppHandle app{"/home/tess", "/home/tess/.config/x", "/home/tess/.local/share/x"};
  std::vector<std::unique_ptr<Plugin>> plugins;
  const nlohmann::json no_args = nlohmann::json::object();
};

TEST_F(RouterTest, HostCommandsGoToTheTableOnlyFromTheAppPage) {
  const Router router(app, plugins);
  const auto answers = route(router, "home_dir", no_args);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ok);
  EXPECT_EQ(answers[0].json, "\"/home/tess\"");
  // Host command names are matched exactly: the upper-case name is not found.
  EXPECT_EQ(rejection_text(route(router, "LIST_DIR", no_args)), "Command LIST_DIR not found");
  // The same host command from a page that is not local is refused by ACL, not reported missing.
  EXPECT_EQ(rejection_text(route(router, "home_dir", no_args, false)), "Command home_dir not allowed by ACL");
}

TEST_F(RouterTest, PluginCallsPassThePermissionSetFirst) {
  // With no permission check supplied, every plugin call is refused, and the plugin is never
  // reached.
  const Router router(app, plugins);
  EXPECT_EQ(rejection_text(route(router, "plugin:window|set_title", no_args)),
            "Command plugin:window|set_title not allowed by ACL");
  EXPECT_EQ(rejection_text(route(router, "plugin:echo|now", no_args)), "Command plugin:echo|now not allowed by ACL");
  EXPECT_TRUE(echo().calls.empty());
}

TEST_F(RouterTest, ThePermissionCheckLearnsTheWindowAndTheOrigin) {
  std::vector<std::pair<std::string, bool>> seen;
  // The check receives the full command key, window label "main" and whether the page is local;
  // its returned text becomes the rejection.
  const Router router(app, plugins, [&](std::string_view key, const package::Caller& caller) {
    EXPECT_EQ(caller.window_label, "main");
    seen.emplace_back(key, caller.local_page);
    return std::optional<std::string>("refused");
  });
  EXPECT_EQ(rejection_text(route(router, "plugin:echo|now", no_args, false)), "refused");
  EXPECT_EQ(rejection_text(route(router, "plugin:echo|now", no_args, true)), "refused");
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"plugin:echo|now", false}, {"plugin:echo|now", true}}));
}

TEST_F(RouterTest, GrantedCallsReachThePluginWhichMayAnswerLater) {
  const Router router(app, plugins, grant_all);
  const auto now = route(router, "plugin:echo|now", nlohmann::json{{"rid", 7}});
  ASSERT_EQ(now.size(), 1u);
  EXPECT_TRUE(now[0].ok);
  EXPECT_EQ(now[0].json, R"({"rid":7})");

  auto answers = std::make_shared<std::vector<Reply>>();
  // Routed without the helper, so the shared answers can be inspected after the plugin replies
  // later.
  router.route("plugin:echo|later", no_args, true, [answers](Reply reply) { answers->push_back(std::move(reply)); });
  EXPECT_TRUE(answers->empty());
  // Calling the kept callback delivers the only answer.
  echo().pending({true, "null"});
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ((*answers)[0].json, "null");
}

TEST_F(RouterTest, UnknownPluginsAndCommandsAreNotFound) {
  const Router router(app, plugins, grant_all);
  // Covers an unknown plugin, an unknown command, a key with no '|' and an empty plugin name; each
  // reads as not found.
  for (const char* key : {"plugin:nosuch|now", "plugin:echo|missing", "plugin:echo", "plugin:|now"}) {
    EXPECT_EQ(rejection_text(route(router, key, no_args)), std::string("Command ") + key + " not found");
  }
}

TEST_F(RouterTest, BytesReachPluginsAsABinaryValue) {
  const Router router(app, plugins, grant_all);
  // A byte vector payload reaches the plugin as a JSON binary value.
  route(router, "plugin:echo|missing", std::vector<std::uint8_t>{1, 2});
  ASSERT_TRUE(echo().last_args.is_binary());
  // Compared as the plain byte list: clang finds the binary type's own == ambiguous here.
  const std::vector<std::uint8_t>& bytes = echo().last_args.get_binary();
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2}));
}

TEST(AppOrigin, OnlyTheAppSchemeAndHost) {
  EXPECT_EQ(app_url("index.html"), "korvane://app/index.html");
  // Accepted with or without a path, query or fragment, as long as the scheme and host match
  // exactly.
  for (const char* uri : {"korvane://app", "korvane://app/", "korvane://app/index.html", "korvane://app/x?y#z"}) {
    EXPECT_TRUE(is_app_origin(uri)) << uri;
  }
  // Rejected: another host, a longer host, a port, user info, and other schemes.
  for (const char* uri : {"korvane://apps/index.html", "korvane://app.evil/", "korvane://app:1/", "korvane://x@app/",
                          "korvane-asset://localhost/%2Fhome", "about:blank", "https://app/", ""}) {
    EXPECT_FALSE(is_app_origin(uri)) << uri;
  }
}

TEST(NavigationPolicy, TheWebViewStaysOnTheApplication) {
  struct Case {
    NavigationRequest request;
    Navigation expected;
  };
  // The first flag appears to mark a new-window request, the second a choice by the user, and the
  // third a middle or Alt click; an app page asked for in a new window is dropped, while mailto
  // and tel still open externally.
  const Case cases[] = {
      // Own pages, local files, the PDF viewer and page-made documents load in place.
      {{"korvane://app/index.html"}, Navigation::allow},
      {{"korvane-asset://localhost/%2Fhome%2Fa.pdf"}, Navigation::allow},
      {{"webkit-pdfjs-viewer://pdfjs/web/viewer.html"}, Navigation::allow},
      {{"about:blank"}, Navigation::allow},
      {{"blob:korvane://app/1234"}, Navigation::allow},
      // Web, mail and telephone addresses the user chose open in the system's programs.
      {{"https://example.com/", false, true}, Navigation::open_externally},
      {{"HTTP://example.com/", false, true}, Navigation::open_externally},
      {{"mailto:a@b.c", true, true}, Navigation::open_externally},
      {{"tel:+123", true, true}, Navigation::open_externally},
      // ... but not when the page navigates on its own, or the click was a middle or Alt click.
      {{"https://example.com/", false, false}, Navigation::drop},
      {{"https://example.com/", true, true, true}, Navigation::drop},
      // No other scheme, and no new window of the web view's own.
      {{"file:///etc/passwd", false, true}, Navigation::drop},
      {{"ftp://example.com/", true, true}, Navigation::drop},
      {{"javascript:alert(1)", false, true}, Navigation::drop},
      {{"korvane://app/index.html", true, true}, Navigation::drop},
      {{"no-scheme", false, true}, Navigation::drop},
  };
  // The URI is streamed so a failing case names itself.
  for (const auto& c : cases) EXPECT_EQ(judge_navigation(c.request), c.expected) << c.request.uri;
}

}  // namespace
}  // namespace korvane::shell

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "package/path_scope.h"
#include "package/url_scope.h"
#include "support/temporary_folder.h"

namespace korvane::package {
namespace {

namespace fs = std::filesystem;

// A home folder and a neighbour whose name shares its prefix, both outside the fixed roots
// (/tmp, /opt, ...), so only "$HOME" can admit what they hold.
class PathScope : public testing::Test {
 protected:
  void SetUp() override {
    home_ = base_ / "home";
    evil_ = base_ / "homeevil";
    fs::create_directories(home_ / "Documents");
    fs::create_directories(evil_);
    std::ofstream(home_ / "Documents" / "a.png") << "png";
    std::ofstream(evil_ / "secret.txt") << "secret";
    fs::create_symlink(evil_ / "secret.txt", home_ / "link-out");
    fs::create_symlink(home_ / "Documents" / "a.png", evil_ / "link-in");
  }

  bool admits(const std::string& path) const { return resolve_in_path_scope(path, home_).has_value(); }

  testing_support::TemporaryFolder temporary_{"/var/tmp"};
  const fs::path base_ = temporary_.path();
  fs::path home_, evil_;
};

TEST_F(PathScope, AdmitsHomeAndBelowInCanonicalForm) {
  EXPECT_TRUE(admits(home_.string()));
  EXPECT_TRUE(admits(home_.string() + "/"));
  EXPECT_TRUE(admits((home_ / "Documents" / "a.png").string()));
  EXPECT_EQ(resolve_in_path_scope((home_ / "Documents" / ".." / "Documents" / "a.png").string(), home_),
            fs::canonical(home_ / "Documents" / "a.png"));
  // A link from outside into the home folder resolves to a file inside it.
  EXPECT_EQ(resolve_in_path_scope((evil_ / "link-in").string(), home_), fs::canonical(home_ / "Documents" / "a.png"));
  // A home folder given with a trailing slash admits the same.
  EXPECT_TRUE(resolve_in_path_scope((home_ / "Documents" / "a.png").string(), home_.string() + "/").has_value());
}

TEST_F(PathScope, RefusesWhatLiesOutside) {
  for (const auto& path : {
           (evil_ / "secret.txt").string(),                    // "/homeevil" is not below "/home"
           (home_ / ".." / "homeevil" / "secret.txt").string(),  // ".." out of home
           (home_ / "link-out").string(),                      // a symlink out of home
           (home_ / "missing.png").string(),                   // nothing there
           std::string("Documents/a.png"),                     // relative
           std::string(""), std::string("/etc/hostname"), std::string("/"),
       }) {
    EXPECT_FALSE(admits(path)) << path;
  }
}

TEST_F(PathScope, FixedRootsAdmitTheirOwnFolders) {
  const testing_support::TemporaryFolder folder{"/tmp"};
  EXPECT_TRUE(resolve_in_path_scope(folder.path().string(), "/nonexistent-home").has_value());
  EXPECT_FALSE(resolve_in_path_scope("/tmpfoo", "/nonexistent-home").has_value());
}

TEST(HttpAllowListTest, AdmitsExactlyTheOriginWithAnyPath) {
  const HttpAllowList list("https://api.korvane.app");
  for (const char* url : {"https://api.korvane.app/api/v1/inference", "https://api.korvane.app",
                          "https://API.Korvane.App/x?y=1", "https://api.korvane.app:443/a", "HTTPS://api.korvane.app/"}) {
    EXPECT_TRUE(list.allows(url)) << url;
  }
  for (const char* url : {
           "http://api.korvane.app/api/v1",          // plain http
           "https://api.korvane.app:8443/api",       // another port
           "https://api.korvane.app.evil.com/api",   // suffix trick
           "https://evil.com/api.korvane.app",       // the name in the path
           "https://api.korvane.app@evil.com/",      // user-info trick
           "https://evil.com#@api.korvane.app",      // fragment trick
           "https://xapi.korvane.app/", "https://korvane.app/", "wss://api.korvane.app/",
           "//api.korvane.app/", "api.korvane.app/api", "", "https:///api"}) {
    EXPECT_FALSE(list.allows(url)) << url;
  }
}

TEST(HttpAllowListTest, PlainHttpOnlyOnLoopback) {
  EXPECT_TRUE(HttpAllowList("http://127.0.0.1:45170").allows("http://127.0.0.1:45170/api/v1/x"));
  EXPECT_FALSE(HttpAllowList("http://127.0.0.1:45170").allows("http://127.0.0.1:45171/api"));
  EXPECT_FALSE(HttpAllowList("http://127.0.0.1:45170").allows("http://localhost:45170/api"));
  EXPECT_TRUE(HttpAllowList("http://[::1]:8080").allows("http://[::1]:8080/"));
  EXPECT_TRUE(HttpAllowList("http://localhost").allows("http://localhost:80/a"));
  // A non-loopback plain-http origin, or an origin with more than scheme, host and port, admits nothing.
  EXPECT_FALSE(HttpAllowList("http://api.korvane.app").allows("http://api.korvane.app/"));
  EXPECT_FALSE(HttpAllowList("https://api.korvane.app/api").allows("https://api.korvane.app/api"));
  EXPECT_FALSE(HttpAllowList("https://user@api.korvane.app").allows("https://api.korvane.app/"));
  EXPECT_FALSE(HttpAllowList("").allows("https://api.korvane.app/"));
}

TEST(OpenerUrlScope, FourSchemes) {
  for (const char* url : {"https://korvane.app/pricing", "http://example.com", "mailto:a@b.c", "tel:+61 2 1234",
                          "HTTPS://example.com", "MAILTO:x@y.z"}) {
    EXPECT_TRUE(opener_url_allowed(url)) << url;
  }
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "smb://host/share",
                          "http:relative", "data:text/html,x", "/etc/passwd", "", "mailto", "korvane://app/"}) {
    EXPECT_FALSE(opener_url_allowed(url)) << url;
  }
}

}  // namespace
}  // namespace korvane::package

/*
 * Checks the fixed table of granted plug-in commands and the grant-or-refuse decision made for
 * each call. The first test counts granted keys per plug-in by parsing the
 * "plugin:<name>|<command>" shape of each key. The parameterised table feeds refuse_plugin_call a
 * key and a Caller, then expects either no refusal or the exact text "Command <key> not allowed by
 * ACL".
 */
#include <gtest/gtest.h>

#include <map>

#include "package/permissions.h"

namespace korvane::package {
namespace {

// The only caller the granted rows use; other labels, or a false second field, are refused.
const Caller kMain{"main", true};

TEST(Permissions, GrantsOneHundredThirtyNineKeysAcrossFourteenPlugins) {
  const auto& keys = granted_plugin_commands();
  std::map<std::string, int> per_plugin;
  // The 7 skipped characters are "plugin:"; for "plugin:window|close" the '|' is at 13, so
  // substr(7, 6) yields "window".
  for (auto key : keys) per_plugin[std::string(key.substr(7, key.find('|') - 7))]++;
  // The per-plugin counts below add up to this total: 8+3+4+5+5+22+16+3+8+1+14+12+4+34 = 139.
  EXPECT_EQ(keys.size(), 139u);
  const std::map<std::string, int> expected = {
      {"app", 8},   {"dialog", 3},     {"event", 4}, {"http", 5},   {"image", 5},  {"menu", 22},   {"notification", 16},
      {"opener", 3}, {"path", 8},      {"resources", 1}, {"store", 14}, {"tray", 12}, {"webview", 4}, {"window", 34}};
  EXPECT_EQ(per_plugin, expected);
}

// One table row: the command key, who calls it, and whether it must be granted.
struct Decision {
  const char* key;
  Caller caller;
  bool granted;
};

class AclDecisions : public testing::TestWithParam<Decision> {};

TEST_P(AclDecisions, GrantOrRefuseWithTheExactText) {
  const auto& d = GetParam();
  const auto refusal = refuse_plugin_call(d.key, d.caller);
  if (d.granted) {
    // The streamed refusal text is only evaluated when the expectation fails, that is when a
    // refusal exists.
    EXPECT_FALSE(refusal.has_value()) << *refusal;
  } else {
    ASSERT_TRUE(refusal.has_value());
    // The key appears verbatim in the text, so an empty key or one with a trailing space shows up
    // exactly as passed.
    EXPECT_EQ(*refusal, std::string("Command ") + d.key + " not allowed by ACL");
  }
}

// Matching is exact: a capitalised plug-in name, a trailing space, a missing prefix or an empty
// command is refused, just as an ungranted command is.
INSTANTIATE_TEST_SUITE_P(
    Table, AclDecisions,
    testing::Values(
        // The title bar's window commands and each plug-in's defaults.
        Decision{"plugin:window|toggle_maximize", kMain, true}, Decision{"plugin:window|start_dragging", kMain, true},
        Decision{"plugin:window|close", kMain, true}, Decision{"plugin:store|load", kMain, true},
        Decision{"plugin:http|fetch_cancel_body", kMain, true}, Decision{"plugin:opener|open_path", kMain, true},
        Decision{"plugin:dialog|save", kMain, true}, Decision{"plugin:notification|notify", kMain, true},
        Decision{"plugin:path|resolve_directory", kMain, true}, Decision{"plugin:menu|new", kMain, true},
        // Outside every grant.
        Decision{"plugin:window|set_title", kMain, false}, Decision{"plugin:window|set_size", kMain, false},
        Decision{"plugin:fs|read_file", kMain, false}, Decision{"plugin:shell|execute", kMain, false},
        Decision{"plugin:opener|open", kMain, false}, Decision{"plugin:dialog|ask", kMain, false},
        // Exact keys only: case, spaces, a missing prefix, partial names.
        Decision{"plugin:Window|close", kMain, false}, Decision{"plugin:window|close ", kMain, false},
        Decision{"window|close", kMain, false}, Decision{"plugin:window|", kMain, false},
        Decision{"plugin:", kMain, false}, Decision{"", kMain, false},
        // The wrong window, or a page that is not the application's own.
        Decision{"plugin:store|get", Caller{"other", true}, false},
        Decision{"plugin:store|get", Caller{"", true}, false},
        Decision{"plugin:store|get", Caller{"main", false}, false}));

}  // namespace
}  // namespace korvane::package

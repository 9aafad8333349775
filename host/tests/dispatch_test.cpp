/*
 * Tests the host command table through dispatch. It checks the set and order of command names and
 * that matching is exact. It checks the refusal texts for bad arguments, including a bytes
 * payload. It also checks that unknown argument keys are ignored and that results are compact
 * JSON. Each call builds a fresh AppHandle whose folders do not exist, so no command touches real
 * user data.
 */
#include <gtest/gtest.h>

#include "app/command_table.h"

namespace korvane {
namespace {

// The arguments are the home, config and data folders. home_dir answers the first one as given.
AppHandle test_app() { return AppHandle("/nonexistent-home", "/nonexistent-config", "/nonexistent-data"); }

// The argument text is parsed into a JSON payload; malformed JSON throws.
std::optional<Reply> call(std::string_view name, const char* json_args) {
  return dispatch(test_app(), name, Payload(nlohmann::json::parse(json_args)));
}

// Checks that the reply is present and failed, then decodes its JSON string back to the plain
// rejection text.
std::string rejection(const std::optional<Reply>& reply) {
  EXPECT_TRUE(reply.has_value());
  EXPECT_FALSE(reply->ok);
  return nlohmann::json::parse(reply->json).get<std::string>();
}

// Both the set and the order of command_names are compared. Adding, removing or reordering a
// command means updating this list.
TEST(Dispatch, TableHasTheNineteenNamesInOrder) {
  const std::vector<std::string_view> expected = {
      "list_dir",     "home_dir",       "create_dir",     "rename_path",         "trash_paths",
      "move_path",    "copy_path",      "write_text_file", "keychain_set",       "keychain_get",
      "keychain_delete", "read_text_file", "backup_decrypt", "backup_encrypt", "enc_unlock_recovery",
      "enc_save",     "enc_load",       "enc_enable",     "enc_status"};
  EXPECT_EQ(command_names(), expected);
}

TEST(Dispatch, NamesMatchExactlyOrNotAtAll) {
  // Matching is exact: case, surrounding spaces, extra or missing characters and the "plugin:"
  // form all count as unknown.
  for (const char* name : {"LIST_DIR", "list_dir ", " list_dir", "list_dirs", "", "plugin:store|get", "enc_"}) {
    EXPECT_FALSE(call(name, "{}").has_value()) << name;
  }
  EXPECT_EQ(not_found_text("LIST_DIR"), "Command LIST_DIR not found");
}

// One refusal case: the command, its JSON arguments and the exact text the page receives.
struct Refusal {
  const char* command;
  const char* args;
  const char* text;
};

class ArgumentRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(ArgumentRefusals, GiveTheBridgeText) {
  const auto& c = GetParam();
  EXPECT_EQ(rejection(call(c.command, c.args)), c.text);
}

// Texts follow "invalid args `KEY` for command `NAME`: REASON". null is a wrong type for a
// required string. An optional boolean rejects strings and integers. maxBytes rejects negative,
// fractional, whole-valued floating (2.0) and boolean values. When several keys are wrong, as in
// create_dir with a map path and a numeric name, the first key checked (path) is reported.
INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentRefusals,
    testing::Values(
        Refusal{"list_dir", "{}",
                "invalid args `path` for command `list_dir`: command list_dir missing required key path"},
        Refusal{"list_dir", R"({"path":null})",
                "invalid args `path` for command `list_dir`: invalid type: null, expected a string"},
        Refusal{"list_dir", R"({"path":"/","showHidden":"yes"})",
                "invalid args `showHidden` for command `list_dir`: invalid type: string \"yes\", expected a boolean"},
        Refusal{"list_dir", R"({"path":"/","showHidden":1})",
                "invalid args `showHidden` for command `list_dir`: invalid type: integer `1`, expected a boolean"},
        Refusal{"create_dir", R"({"path":"/tmp","name":5})",
                "invalid args `name` for command `create_dir`: invalid type: integer `5`, expected a string"},
        Refusal{"create_dir", "{}",
                "invalid args `path` for command `create_dir`: command create_dir missing required key path"},
        Refusal{"create_dir", R"({"path":{},"name":5})",
                "invalid args `path` for command `create_dir`: invalid type: map, expected a string"},
        Refusal{"read_text_file", R"({"path":"/x","maxBytes":-1})",
                "invalid args `maxBytes` for command `read_text_file`: invalid value: integer `-1`, expected usize"},
        Refusal{"read_text_file", R"({"path":"/x","maxBytes":1.5})",
                "invalid args `maxBytes` for command `read_text_file`: invalid type: floating point `1.5`, expected "
                "usize"},
        Refusal{"read_text_file", R"({"path":"/x","maxBytes":2.0})",
                "invalid args `maxBytes` for command `read_text_file`: invalid type: floating point `2.0`, expected "
                "usize"},
        Refusal{"read_text_file", R"({"path":"/x","maxBytes":true})",
                "invalid args `maxBytes` for command `read_text_file`: invalid type: boolean `true`, expected usize"},
        Refusal{"trash_paths", R"({"paths":"/tmp/a"})",
                "invalid args `paths` for command `trash_paths`: invalid type: string \"/tmp/a\", expected a sequence"},
        Refusal{"trash_paths", R"({"paths":["/a",[]]})",
                "invalid args `paths` for command `trash_paths`: invalid type: sequence, expected a string"},
        Refusal{"keychain_set", R"({"key":"k"})",
                "invalid args `value` for command `keychain_set`: command keychain_set missing required key value"},
        Refusal{"enc_unlock_recovery", R"({"recoveryCode":false})",
                "invalid args `recoveryCode` for command `enc_unlock_recovery`: invalid type: boolean `false`, "
                "expected a string"},
        Refusal{"backup_encrypt", R"({"password":"p"})",
                "invalid args `plaintextJson` for command `backup_encrypt`: command backup_encrypt missing required "
                "key plaintextJson"}));

// A bytes payload fails on the command's first argument key, with a text that names the bytes
// payload.
TEST(Dispatch, BytesPayloadIsRefusedForTheFirstKey) {
  const auto reply = dispatch(test_app(), "keychain_get", Payload(std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(rejection(reply),
            "invalid args `key` for command `keychain_get`: command keychain_get expected a value for key key but "
            "the IPC call used a bytes payload");
}

TEST(Dispatch, UnknownKeysAreIgnoredAndResultsAreCompactJson) {
  // The unknown key is ignored. home_dir answers the home folder as a compact JSON string.
  const auto reply = call("home_dir", R"({"whatever":[1,2]})");
  ASSERT_TRUE(reply && reply->ok);
  EXPECT_EQ(reply->json, "\"/nonexistent-home\"");
}

}  // namespace
}  // namespace korvane

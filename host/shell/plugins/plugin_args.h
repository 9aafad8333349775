// Answers and argument decoding shared by the plug-ins.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_table.h"
#include "app/expected.h"

namespace korvane::shell {

// A resolved answer carrying `value`, or a rejection carrying `text`.
Reply resolve(const nlohmann::json& value);
Reply reject(std::string_view text);

// One command's arguments (an object; anything else counts as empty). Refusals use the
// bridge's wording: "invalid args `KEY` for command `COMMAND`: ...".
class PluginArgs {
 public:
  PluginArgs(std::string_view command, const nlohmann::json& args) : command_(command), args_(args) {}

  Expected<std::string> text(std::string_view key) const;
  Expected<std::vector<std::string>> texts(std::string_view key) const;
  // The resource id of an earlier "load" or "fetch".
  Expected<std::uint64_t> rid() const;
  // The value under key; null when it is absent.
  const nlohmann::json& value(std::string_view key) const;
  // A text field of an options object: its value, or `fallback` when absent or not a text.
  static std::string field(const nlohmann::json& object, std::string_view key, std::string fallback = {});
  static bool flag(const nlohmann::json& object, std::string_view key);

 private:
  Error refuse(std::string_view key, const std::string& reason) const;
  Error missing(std::string_view key) const;

  std::string_view command_;
  const nlohmann::json& args_;
};

}  // namespace korvane::shell

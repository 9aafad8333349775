/*
 * Builds the reply texts and reads command arguments for the plug-ins. resolve and reject turn
 * values into compact JSON text; PluginArgs looks keys up in the argument object and, for required
 * keys, returns Error values whose wording names both the key and the command. The static field
 * and flag helpers read optional keys, giving a fallback instead of an error.
 */
#include "shell/plugins/plugin_args.h"

#include "app/arguments.h"

namespace korvane::shell {
namespace {

// A shared null returned by reference for any missing key, so value neither copies nor throws.
const nlohmann::json kNull;

std::string compact(const nlohmann::json& value) {
  // No indentation and no ASCII escaping; invalid UTF-8 becomes U+FFFD instead of throwing.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Reply resolve(const nlohmann::json& value) { return {true, compact(value)}; }

// The text is sent as a JSON string, so reject("x") carries "\"x\"" and the page rejects with x.
Reply reject(std::string_view text) { return {false, compact(nlohmann::json(std::string(text)))}; }

Error PluginArgs::refuse(std::string_view key, const std::string& reason) const {
  return fail("invalid args `" + std::string(key) + "` for command `" + std::string(command_) + "`: " + reason);
}

Error PluginArgs::missing(std::string_view key) const {
  return refuse(key, "command " + std::string(command_) + " missing required key " + std::string(key));
}

const nlohmann::json& PluginArgs::value(std::string_view key) const {
  // An argument that is not an object reads as having no keys.
  if (!args_.is_object()) return kNull;
  const auto found = args_.find(key);
  return found == args_.end() ? kNull : *found;
}

Expected<std::string> PluginArgs::text(std::string_view key) const {
  const auto& found = value(key);
  // An explicit null counts as missing.
  if (found.is_null()) return missing(key);
  if (!found.is_string()) return refuse(key, "invalid type: " + describe_value(found) + ", expected a string");
  return found.get<std::string>();
}

Expected<std::vector<std::string>> PluginArgs::texts(std::string_view key) const {
  const auto& found = value(key);
  if (found.is_null()) return missing(key);
  if (!found.is_array()) return refuse(key, "invalid type: " + describe_value(found) + ", expected a sequence");
  std::vector<std::string> items;
  for (const auto& item : found) {
    if (!item.is_string()) return refuse(key, "invalid type: " + describe_value(item) + ", expected a string");
    items.push_back(item.get<std::string>());
  }
  return items;
}

Expected<std::uint64_t> PluginArgs::rid() const {
  const auto& found = value("rid");
  if (found.is_null()) return missing("rid");
  // Negative numbers and non-integers are refused, while 5 stored signed or unsigned both give 5.
  if (found.is_number_unsigned()) return found.get<std::uint64_t>();
  if (found.is_number_integer() && found.get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(found.get<std::int64_t>());
  return refuse("rid", "invalid type: " + describe_value(found) + ", expected u32");
}

std::string PluginArgs::field(const nlohmann::json& object, std::string_view key, std::string fallback) {
  if (!object.is_object()) return fallback;
  const auto found = object.find(key);
  // A key that is present but not a string also gives the fallback.
  return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

bool PluginArgs::flag(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return false;
  const auto found = object.find(key);
  // Only a JSON true counts; the string "true" or the number 1 gives false.
  return found != object.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace korvane::shell

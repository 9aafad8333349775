// The permission set: which plug-in commands the page may call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::package {

// Who made a plug-in call.
struct Caller {
  std::string_view window_label;  // "main"
  bool local_page = false;        // the main frame shows the application's own origin
};

// nullopt when the call is granted; otherwise the rejection text
// ("Command " + key + " not allowed by ACL"). `key` is the whole "plugin:NAME|COMMAND".
std::optional<std::string> refuse_plugin_call(std::string_view key, const Caller& caller);

// Every command key the window "main" is granted, sorted.
const std::vector<std::string_view>& granted_plugin_commands();

}  // namespace korvane::package

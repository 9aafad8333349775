// The host's 19 named commands: exact-name dispatch, argument decoding, result encoding.
// Pure: no GTK here, so the window's bridge and the korvane-invoke driver share it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_handle.h"

namespace korvane {

// The page's arguments: one JSON value (normally an object), or raw bytes.
using Payload = std::variant<nlohmann::json, std::vector<std::uint8_t>>;

// A settled call: ok resolves the page's promise with `json`, otherwise `json` is the
// rejection value (a JSON string holding the error text).
struct Reply {
  bool ok = false;
  std::string json;
};

// Runs the named command. nullopt when the name is not in the table (nothing was decoded or run).
std::optional<Reply> dispatch(const AppHandle& app, std::string_view name, const Payload& args);

// The shell's rejection for a name that the table does not know.
std::string not_found_text(std::string_view name);

// The command names, in the table's order.
const std::vector<std::string_view>& command_names();

}  // namespace korvane

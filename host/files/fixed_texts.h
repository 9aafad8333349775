// Sentences the file commands answer as they are, without a system message.
#pragma once

#include <string_view>

namespace korvane::files {

inline constexpr std::string_view kNameTaken = "An item with that name already exists.";
inline constexpr std::string_view kDestinationTaken = "The destination already has an item with that name.";
inline constexpr std::string_view kInvalidPath = "Invalid path.";

}  // namespace korvane::files

// The data that korvane-pack generates at build time from the built web application.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "package/assets.h"

namespace korvane::package {

// Every file of the web application, by path.
AssetTable packed_assets();

// "sha256-" + Base64 of the SHA-256 of each script asset (.js, .mjs), in table order.
std::span<const std::string_view> packed_script_hashes();

// The window icon: 32 x 32 pixels, RGBA, row by row.
std::span<const std::uint8_t> packed_window_icon();

}  // namespace korvane::package

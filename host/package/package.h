// The application package: the configuration, the packed web application and its script
// hashes, built once at start and handed to the shell.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "package/assets.h"

namespace korvane::package {

struct WindowConfig {
  std::string label;
  std::string page;  // relative to the application origin
  std::string title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool maximized = false;
  bool decorations = true;
  std::vector<std::uint8_t> icon_rgba;  // icon_side x icon_side pixels
  int icon_side = 0;
};

struct Package {
  std::string product_name;
  std::string version;
  std::string identifier;
  WindowConfig window;
  AssetTable assets;
  std::vector<std::string> script_hashes;
};

Package build_package(AssetTable assets, std::span<const std::string_view> script_hashes,
                      std::span<const std::uint8_t> window_icon);

}  // namespace korvane::package

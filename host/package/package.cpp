/*
 * Builds the one Package the shell receives by copying the fixed configuration into owned strings
 * and the window icon into an owned vector. The asset table is kept as a span over the caller's
 * storage, so that table must outlive the package, while the script hashes are copied into owned
 * strings.
 */
#include "package/package.h"

#include "package/app_config.h"

namespace korvane::package {

Package build_package(AssetTable assets, std::span<const std::string_view> script_hashes,
                      std::span<const std::uint8_t> window_icon) {
  Package package;
  package.product_name = config::kProductName;
  package.version = config::kVersion;
  package.identifier = config::kIdentifier;
  package.window = WindowConfig{
      .label = std::string(config::kWindowLabel),
      .page = std::string(config::kWindowPage),
      .title = std::string(config::kWindowTitle),
      .width = config::kWindowWidth,
      .height = config::kWindowHeight,
      .min_width = config::kWindowMinWidth,
      .min_height = config::kWindowMinHeight,
      .maximized = config::kWindowMaximized,
      .decorations = config::kWindowDecorations,
      .icon_rgba = {window_icon.begin(), window_icon.end()},
      .icon_side = config::kWindowIconSide,
  };
  package.assets = assets;
  package.script_hashes.assign(script_hashes.begin(), script_hashes.end());
  return package;
}

}  // namespace korvane::package

// The application's fixed configuration: product, folders and the one window.
#pragma once

#include <string_view>

namespace korvane::config {

inline constexpr std::string_view kProductName = "Korvane";
inline constexpr std::string_view kVersion = "0.1.0";
inline constexpr std::string_view kIdentifier = "au.com.velmora.tessaly";

inline constexpr std::string_view kWindowLabel = "main";
inline constexpr std::string_view kWindowTitle = "Korvane";
inline constexpr int kWindowWidth = 1100;
inline constexpr int kWindowHeight = 720;
inline constexpr int kWindowMinWidth = 860;
inline constexpr int kWindowMinHeight = 560;
inline constexpr std::string_view kWindowPage = "index.html";
inline constexpr bool kWindowMaximized = true;
// The page draws its own title bar and frame.
inline constexpr bool kWindowDecorations = false;
inline constexpr int kWindowIconSide = 32;

}  // namespace korvane::config

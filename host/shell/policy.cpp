#include "shell/policy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

namespace korvane::shell {
namespace {

std::string scheme_of(std::string_view uri) {
  const auto colon = uri.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(uri.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

bool is_one_of(const std::string& scheme, std::span<const std::string_view> schemes) {
  return std::find(schemes.begin(), schemes.end(), scheme) != schemes.end();
}

// Addresses that belong in a system browser or mail/phone program.
constexpr std::array<std::string_view, 4> kExternalSchemes = {"http", "https", "mailto", "tel"};

// What the application's frames may show: its own pages, local files through the asset scheme,
// the web view's PDF viewer, and the blank, inline and blob documents that pages create.
constexpr std::array<std::string_view, 6> kInAppSchemes = {"korvane", "korvane-asset", "webkit-pdfjs-viewer",
                                                           "about",   "data",          "blob"};

}  // namespace

std::string app_url(std::string_view page) { return std::string(kAppOrigin) + "/" + std::string(page); }

bool is_app_origin(std::string_view uri) {
  return uri == kAppOrigin || (uri.starts_with(kAppOrigin) && uri[kAppOrigin.size()] == '/');
}

Navigation judge_navigation(const NavigationRequest& request) {
  const std::string scheme = scheme_of(request.uri);
  const bool chosen_by_user = request.user_gesture && !request.modified_click;
  if (is_one_of(scheme, kExternalSchemes)) return chosen_by_user ? Navigation::open_externally : Navigation::drop;
  if (!request.new_window && is_one_of(scheme, kInAppSchemes)) return Navigation::allow;
  return Navigation::drop;
}

}  // namespace korvane::shell

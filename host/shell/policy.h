// Where the page may be and go: the application origin and the navigation rules.
// Pure (no GTK), so the rules are tested on their own.
#pragma once

#include <string>
#include <string_view>

namespace korvane::shell {

// The packed web application is served under korvane://app/.
inline constexpr std::string_view kAppScheme = "korvane";
inline constexpr std::string_view kAppOrigin = "korvane://app";

// The address of a page of the packed application ("index.html" -> "korvane://app/index.html").
std::string app_url(std::string_view page);

// Whether an address belongs to the application origin. Host commands and plug-in calls are
// answered only while the main frame shows such an address.
bool is_app_origin(std::string_view uri);

enum class Navigation {
  allow,            // load it in the web view
  open_externally,  // hand it to the system's opener and stay where we are
  drop,             // ignore it
};

struct NavigationRequest {
  std::string_view uri;
  bool new_window = false;      // target "_blank" or window.open
  bool user_gesture = false;    // started by a click or a key
  bool modified_click = false;  // a button other than the primary one, or Alt/Meta held
};

// The web view never leaves the application and opens no window of its own: web, mail and
// telephone addresses that the user chose go to the system's opener, everything else that is
// not part of the application (or of a frame it shows: local files, PDF viewer) is dropped.
Navigation judge_navigation(const NavigationRequest& request);

}  // namespace korvane::shell

// Keeps the web view on the application: navigations and new windows go through the policy
// of shell/policy.h; addresses for the system's opener are handed to it.
#pragma once

typedef struct _WebKitWebView WebKitWebView;

namespace korvane::shell {

void guard_navigation(WebKitWebView* view);

}  // namespace korvane::shell

// The script bridge: window.__KORVANE__ in the page, a message handler with reply in the host.
#pragma once

#include <string>

#include "shell/router.h"

typedef struct _WebKitUserContentManager WebKitUserContentManager;

namespace korvane::shell {

// Defines window.__KORVANE__ in the top frame at document start, with invoke(cmd, args) ->
// Promise and assetUrl(path) -> "korvane-asset://localhost/" + the encoded path, and answers
// the page's calls through `router`. Each reply travels back as the message's reply value,
// never as evaluated script. `view` and `router` must outlive the manager.
void install_bridge(WebKitUserContentManager* manager, WebKitWebView* view, const Router& router);

// Adds a script that runs at document start in the top frame of every page.
void add_page_script(WebKitUserContentManager* manager, const std::string& source);

}  // namespace korvane::shell

// WebDriver support for the desktop tests: with --automation, a WebDriver session drives the
// one web view. Without it the web context allows no automation.
#pragma once

#include "package/package.h"

typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _WebKitWebView WebKitWebView;

namespace korvane::shell {

// `view` must have been created with "is-controlled-by-automation" set.
void allow_automation(WebKitWebContext* context, WebKitWebView* view, const package::Package& package);

}  // namespace korvane::shell

// Every URI scheme that the web view serves. Each scheme's module is registered from here.
#pragma once

#include "app/app_handle.h"
#include "package/package.h"

typedef struct _WebKitWebContext WebKitWebContext;

namespace korvane::shell {

// Called once, on the web context, before the web view exists.
void register_schemes(WebKitWebContext* context, const package::Package& package, const AppHandle& app);

}  // namespace korvane::shell

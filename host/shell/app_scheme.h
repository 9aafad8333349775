// The application scheme: the packed web application, served from memory under korvane://app/.
#pragma once

#include "package/assets.h"

typedef struct _WebKitWebContext WebKitWebContext;

namespace korvane::shell {

void register_app_scheme(WebKitWebContext* context, package::AssetTable assets);

}  // namespace korvane::shell

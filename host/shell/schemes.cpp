/*
 * Registers the application scheme over the package's assets and the local-file scheme given the
 * user's home folder.
 */
#include "shell/schemes.h"

#include "shell/app_scheme.h"
#include "shell/local_file_scheme.h"

namespace korvane::shell {

void register_schemes(WebKitWebContext* context, const package::Package& package, const AppHandle& app) {
  register_app_scheme(context, package.assets);
  register_local_file_scheme(context, app.home_dir());
}

}  // namespace korvane::shell

// The desktop shell: one window with a web view on the packed application, the script
// bridge, the plug-ins and the event loop.
#pragma once

#include <memory>
#include <vector>

#include "app/expected.h"
#include "package/package.h"
#include "shell/plugin.h"

namespace korvane::shell {

struct ShellOptions {
  bool automation = false;  // let a WebDriver session drive the view (desktop tests)
};

// Opens the window "main" on the application's entry page and runs the event loop on this
// thread until the window closes; then the plug-ins do their exit work, in order. Fails when
// there is no display or the web view cannot start.
Status run_shell(const package::Package& package, std::vector<std::unique_ptr<Plugin>> plugins,
                 const ShellOptions& options);

}  // namespace korvane::shell

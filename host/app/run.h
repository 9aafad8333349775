// Start-up: assemble the shell, build the application package on a thread of its own, run the
// window until it closes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "package/package.h"

namespace korvane {

// Every start-up failure ends the process with this code.
inline constexpr int kStartupFailureExit = 101;

// The package thread's stack: set explicitly, not taken from the default for new threads.
inline constexpr std::size_t kPackageStackSize = 8 * 1024 * 1024;

struct RunOptions {
  bool automation = false;  // --automation: a WebDriver session may drive the window
  std::size_t package_stack_size = kPackageStackSize;
};

// Runs the application; returns the process's exit code: 0 once the window has closed,
// kStartupFailureExit when start-up failed (the reason is on standard error).
int run(const RunOptions& options = {});

// Builds the package on a new thread with the given stack size and waits for it. On failure
// the report is on standard error and the result is empty.
std::optional<package::Package> build_package_on_thread(std::size_t stack_size,
                                                        const std::function<package::Package()>& build);

}  // namespace korvane

/*
 * Starts the application: creates the plug-ins, builds the package on a dedicated pthread with an
 * explicit stack size, then hands both to the shell. Every failure maps to kStartupFailureExit
 * with its reason on standard error. The build thread reports back through a PackageJob that lives
 * on the caller's stack. The caller joins the thread before reading the job, so no locking is
 * needed.
 */
#include "app/run.h"

#include <pthread.h>

#include <exception>
#include <iostream>
#include <string>

#include "app/os_error_text.h"
#include "package/packed_assets.h"
#include "shell/plugins/plugins.h"
#include "shell/shell.h"

namespace korvane {
namespace {

// Linux limits thread names to 15 characters.
constexpr char kPackageThreadName[] = "gen-app-context";
constexpr char kPackageFailedLine[] = "the generated application context failed to be created\n";

struct PackageJob {
  // Points at the caller's function, which stays alive because the caller blocks in pthread_join
  // until the build ends.
  const std::function<package::Package()>* build;
  std::optional<package::Package> package;
  std::string failure;
};

void* build_package_job(void* data) {
  auto* job = static_cast<PackageJob*>(data);
  pthread_setname_np(pthread_self(), kPackageThreadName);
  // Exceptions are caught on the thread, because one escaping the thread function would end the
  // process. The failure text is read after the join.
  try {
    job->package = (*job->build)();
  } catch (const std::exception& e) {
    job->failure = e.what();
  } catch (...) {
    job->failure = "unknown failure";
  }
  return nullptr;
}

}  // namespace

std::optional<package::Package> build_package_on_thread(std::size_t stack_size,
                                                        const std::function<package::Package()>& build) {
  PackageJob job{&build, std::nullopt, {}};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  int code = pthread_attr_setstacksize(&attributes, stack_size);
  pthread_t thread;
  // The thread is created only if the stack size was accepted. A nonzero code from either step is
  // reported the same way.
  if (code == 0) code = pthread_create(&thread, &attributes, build_package_job, &job);
  pthread_attr_destroy(&attributes);
  if (code != 0) {
    std::cerr << "korvane: unable to create thread with 8MiB stack: " << os_error_text(code) << '\n';
    return std::nullopt;
  }
  pthread_join(thread, nullptr);
  // No package means the build threw, and job.failure holds its message.
  if (!job.package) {
    std::cerr << "korvane: thread '" << kPackageThreadName << "' failed: " << job.failure << '\n'
              << kPackageFailedLine;
  }
  return std::move(job.package);
}

int run(const RunOptions& options) {
  // The plug-ins, in registration order; the host's command table answers every other name.
  auto plugins = shell::make_plugins();
  // The plug-ins are made before the package build starts, and are moved into the shell only once
  // the package exists.
  auto package = build_package_on_thread(options.package_stack_size, [] {
    return package::build_package(package::packed_assets(), package::packed_script_hashes(),
                                  package::packed_window_icon());
  });
  if (!package) return kStartupFailureExit;
  const auto status = shell::run_shell(*package, std::move(plugins), {.automation = options.automation});
  if (!status) {
    std::cerr << "korvane: running the application failed: " << status.error() << '\n';
    return kStartupFailureExit;
  }
  return 0;
}

}  // namespace korvane

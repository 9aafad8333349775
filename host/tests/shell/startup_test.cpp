// Start-up: the package thread and the exit code of a failed start.
#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "app/run.h"

namespace korvane {
namespace {

// Far more than any address space can give a thread's stack.
constexpr std::size_t kImpossibleStack = std::size_t{1} << 62;

package::Package empty_package() { return package::build_package({}, {}, {}); }

TEST(PackageThread, BuildsOnANamedThreadWithAnEightMebibyteStack) {
  // Recorded so the builder can prove it runs on another thread.
  const pthread_t caller = pthread_self();
  std::size_t stack = 0;
  // Thread names are limited to 16 bytes with the terminator; "gen-app-context" is 15 characters.
  char name[16] = {};
  const auto package = build_package_on_thread(kPackageStackSize, [&] {
    EXPECT_FALSE(pthread_equal(pthread_self(), caller));
    pthread_attr_t attributes;
    // Reads the running thread's actual stack size; EXPECT_GE allows it to be rounded up.
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
    pthread_getname_np(pthread_self(), name, sizeof name);
    return empty_package();
  });
  ASSERT_TRUE(package.has_value());
  // An empty package still carries a default window title.
  EXPECT_EQ(package->window.title, "Korvane");
  EXPECT_GE(stack, 8u * 1024 * 1024);
  EXPECT_STREQ(name, "gen-app-context");
}

TEST(PackageThread, AThreadThatCannotBeCreatedIsReported) {
  testing::internal::CaptureStderr();
  bool built = false;
  const auto package = build_package_on_thread(kImpossibleStack, [&] {
    built = true;
    return empty_package();
  });
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(package.has_value());
  // built staying false shows the build function never ran when the thread could not be created.
  EXPECT_FALSE(built);
  EXPECT_NE(report.find("unable to create thread with 8MiB stack: "), std::string::npos) << report;
  EXPECT_NE(report.find("(os error "), std::string::npos) << report;
}

TEST(PackageThread, AFailedBuildIsReportedThenOneFixedLine) {
  testing::internal::CaptureStderr();
  const auto package = build_package_on_thread(kPackageStackSize, []() -> package::Package {
    throw std::runtime_error("out of table space");
  });
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(package.has_value());
  const std::string fixed_line = "the generated application context failed to be created\n";
  // Fifteen words' worth of text: 54 characters plus the newline make 55.
  ASSERT_EQ(fixed_line.size(), 55u);
  // Something must come before the fixed line (the exception's text), which also keeps the substr
  // start from underflowing.
  ASSERT_GT(report.size(), fixed_line.size());
  EXPECT_EQ(report.substr(report.size() - fixed_line.size()), fixed_line);
  EXPECT_NE(report.find("out of table space"), std::string::npos) << report;
}

TEST(Run, EndsWithCode101BeforeAnyWindowWhenThePackageThreadCannotStart) {
  testing::internal::CaptureStderr();
  // A thread that cannot start ends run with 101, and the report appears on stderr.
  EXPECT_EQ(run({.automation = false, .package_stack_size = kImpossibleStack}), 101);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("unable to create thread with 8MiB stack"), std::string::npos);
}

}  // namespace
}  // namespace korvane

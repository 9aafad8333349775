// A fresh folder for one test, removed with everything in it at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace korvane::testing_support {

class TemporaryFolder {
 public:
  // Under /tmp, which the path scope admits, or under /var/tmp, which it does not (so only the
  // home folder of a test can admit what lies there).
  explicit TemporaryFolder(const std::string& parent = "/tmp") {
    std::string pattern = parent + "/korvane-test-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace korvane::testing_support

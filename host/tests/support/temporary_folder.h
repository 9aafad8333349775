// A fresh folder for one test, made with mkdtemp and removed with everything in it at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane::testing_support {

class TemporaryFolder {
 public:
  // Under the system's temporary folder, or under `parent`: path-scope tests pick one the scope
  // admits (/tmp) or one it does not (/var/tmp).
  explicit TemporaryFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    std::string pattern = (parent / "korvane-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed under " + parent.string());
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder joined with a relative name, as text.
  std::string operator/(std::string_view name) const { return path_.string() + "/" + std::string(name); }

 private:
  std::filesystem::path path_;
};

}  // namespace korvane::testing_support

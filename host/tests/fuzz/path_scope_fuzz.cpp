// The local-file scope on any path, absolute or below a home folder that holds a link out of it
// and a link loop: whatever it admits exists, is canonical and lies within an allowed folder,
// compared component by component.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "package/path_scope.h"

namespace fs = std::filesystem;

namespace {

// A home folder of its own, removed when the fuzzer exits.
struct Home {
  Home() {
    std::string pattern = (fs::temp_directory_path() / "korvane-scope-fuzz-XXXXXX").string();
    FUZZ_CHECK(::mkdtemp(pattern.data()));
    path = fs::canonical(pattern);
    fs::create_directories(path / "docs" / "inner");
    fs::create_directory_symlink("/etc", path / "out");
    fs::create_symlink("loop", path / "loop");
    fs::create_symlink("docs/inner", path / "inside");
  }
  ~Home() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

bool below(const fs::path& path, const fs::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // a trailing separator of the root
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

void check(std::string_view request, const fs::path& home) {
  auto resolved = korvane::package::resolve_in_path_scope(request, home);
  if (!resolved) return;
  std::error_code error;
  FUZZ_CHECK(fs::canonical(*resolved, error) == *resolved && !error);
  bool allowed = below(*resolved, home);
  for (const char* root : {"/Users", "/Volumes", "/private", "/tmp", "/opt", "/Applications"}) {
    allowed = allowed || below(*resolved, fs::weakly_canonical(root));
  }
  FUZZ_CHECK(allowed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Home home;
  const std::string_view request = {reinterpret_cast<const char*>(data), size};
  check(request, home.path);
  check(home.path.string() + "/" + std::string(request), home.path);
  return 0;
}

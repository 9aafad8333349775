// One folder entry as list_dir answers it; fields are written in this order.
#pragma once

#include <cstdint>
#include <string>

namespace korvane::files {

struct FsEntry {
  std::string name;
  std::string path;
  bool is_dir = false;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // whole seconds since 1970
  std::string ext;            // lower case, empty when none
};

}  // namespace korvane::files

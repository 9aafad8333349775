// Where move_path and copy_path put an item: the destination folder joined with its name.
#pragma once

#include <string>
#include <string_view>

#include "app/expected.h"

namespace korvane::files {

// The item's new path in to_dir. Fails with "Invalid path." when from names no item (a root,
// a path ending in "..", a NUL), or with the destination sentence when the name is taken there.
Expected<std::string> destination_in(const std::string& from, const std::string& to_dir);

// The failure of the operation itself: EEXIST (the name was taken after the check) gives the
// destination sentence, anything else prefix + the system error text.
Error destination_failure(std::string_view prefix, int error);

}  // namespace korvane::files

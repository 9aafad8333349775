// The extension of an entry's name, as FsEntry.ext carries it.
#pragma once

#include <string>
#include <string_view>

namespace korvane::files {

// The text after the last "." in lower case; "" when there is no "." or the only one is the
// first character (".env"); "" also for a name ending in ".".
std::string extension_of(std::string_view name);

}  // namespace korvane::files

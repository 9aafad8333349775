// Replacing a file's content without a window in which it is lost.
#pragma once

#include <string>
#include <string_view>

namespace korvane::files {

// Writes content to a new file beside path, flushes it, gives it the mode of the file it
// replaces and renames it over path. A failure half-way (a full disk) leaves the earlier
// content untouched and no temporary file behind. A symbolic link at path is written
// through, so the link itself stays. Answers 0 or an errno value.
int replace_file(const std::string& path, std::string_view content);

}  // namespace korvane::files

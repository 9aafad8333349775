// Renames that never overwrite: a plain rename(2) silently replaces an item that appeared at
// the target after the caller checked for it.
#pragma once

#include <string>

namespace korvane::files {

// Renames from to to unless something (a dangling link included) is at `to`.
// Answers 0, or the errno value; EEXIST when the target is taken.
int rename_no_replace(const std::string& from, const std::string& to);

// The path for file systems that cannot promise no-replace renames; used by rename_no_replace.
int rename_no_replace_fallback(const std::string& from, const std::string& to);

}  // namespace korvane::files

// Path texts as the page sends them: joined and split by text, without touching the disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane::files {

// folder + one "/" (unless the folder is empty or already ends in one) + name.
std::string join(std::string_view folder, std::string_view name);

struct Split {
  std::string parent;  // "" for a bare relative name, "/" for an item at the root
  std::string name;    // the last component; may be ".."
};

// The last component and what precedes it. Empty and "." components are skipped, as "a/b/"
// names b; nullopt for "", "/" and ".".
std::optional<Split> split_last(std::string_view path);

// A single new name for an item: not empty, not "." or "..", no "/" and no NUL, so it can
// neither climb out of the folder nor be cut short.
bool is_plain_name(std::string_view name);

// Whether anything is at path, a dangling symbolic link included (links are not followed).
bool exists_no_follow(const std::string& path);

}  // namespace korvane::files

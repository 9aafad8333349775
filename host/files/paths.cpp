/*
 * Joins and splits path text only; lstat in exists_no_follow is the one call that touches the
 * disk.
 */
#include "files/paths.h"

#include <sys/stat.h>

namespace korvane::files {

std::string join(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  // join("/", "a") gives "/a" and join("", "a") gives "a", with no leading slash added.
  if (!joined.empty() && joined.back() != '/') joined.push_back('/');
  joined.append(name);
  return joined;
}

std::optional<Split> split_last(std::string_view path) {
  std::string_view rest = path;
  while (!rest.empty()) {
    while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    const auto slash = rest.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
    const std::string_view before = slash == std::string_view::npos ? std::string_view() : rest.substr(0, slash);
    // Example: "/usr//lib/." skips ".", then gives name "lib" and before "/usr/", trimmed to
    // parent "/usr".
    if (name.empty() || name == ".") {
      // A lone "." (or nothing) names no item; "a/." names a.
      if (slash == std::string_view::npos) return std::nullopt;
      rest = before;
      continue;
    }
    std::string_view parent = before;
    while (parent.size() > 1 && parent.back() == '/') parent.remove_suffix(1);
    // "/a" leaves before empty even though a slash was found, so its parent is the root.
    if (slash != std::string_view::npos && parent.empty()) parent = "/";
    return Split{std::string(parent), std::string(name)};
  }
  return std::nullopt;
}

bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool exists_no_follow(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

}  // namespace korvane::files

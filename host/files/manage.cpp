// create_dir, rename_path and move_path: each changes one name on disk and never overwrites.
#include <sys/stat.h>

#include <cerrno>

#include "files/destination.h"
#include "files/file_commands.h"
#include "files/fixed_texts.h"
#include "files/no_replace.h"
#include "files/os_error.h"
#include "files/paths.h"
#include "files/text.h"

namespace korvane::files {

Expected<std::string> create_dir(const std::string& path, const std::string& name) {
  constexpr std::string_view prefix = "Couldn't create folder: ";
  if (!is_plain_name(name)) return fail(std::string(kInvalidPath));
  if (has_nul(path)) return nul_failure(prefix);
  const std::string target = join(path, name);
  if (exists_no_follow(target)) return fail(std::string(kNameTaken));
  if (mkdir(target.c_str(), 0777) != 0) {
    // mkdir never replaces; EEXIST here is an item that appeared after the check.
    if (errno == EEXIST) return fail(std::string(kNameTaken));
    return os_failure(prefix, errno);
  }
  return to_text_lossy(target);
}

Expected<std::string> rename_path(const std::string& from, const std::string& to_name) {
  constexpr std::string_view prefix = "Couldn't rename: ";
  if (has_nul(from)) return nul_failure(prefix);
  const auto split = split_last(from);
  if (!split) return fail("Couldn't find the parent folder.");
  if (!is_plain_name(to_name)) return fail(std::string(kInvalidPath));
  const std::string target = join(split->parent, to_name);
  if (exists_no_follow(target)) return fail(std::string(kNameTaken));
  if (const int error = rename_no_replace(from, target)) {
    if (error == EEXIST) return fail(std::string(kNameTaken));
    return os_failure(prefix, error);
  }
  return to_text_lossy(target);
}

Expected<std::string> move_path(const std::string& from, const std::string& to_dir) {
  auto target = destination_in(from, to_dir);
  if (!target) return target;
  // The kernel itself refuses to put a folder inside itself or one of its sub-folders (EINVAL),
  // also through links and bind mounts, so no path comparison is needed here.
  if (const int error = rename_no_replace(from, *target)) return destination_failure("Couldn't move: ", error);
  return to_text_lossy(*target);
}

}  // namespace korvane::files

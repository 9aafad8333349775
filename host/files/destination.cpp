/*
 * Checks the destination before a move or copy and words the failure after it, so a name taken at
 * either moment gives the same sentence.
 */
#include "files/destination.h"

#include <cerrno>

#include "files/fixed_texts.h"
#include "files/os_error.h"
#include "files/paths.h"

namespace korvane::files {

Expected<std::string> destination_in(const std::string& from, const std::string& to_dir) {
  if (has_nul(from) || has_nul(to_dir)) return fail(std::string(kInvalidPath));
  const auto split = split_last(from);
  // A name of ".." joined onto to_dir would point at to_dir's parent, not at a new entry there.
  if (!split || split->name == "..") return fail(std::string(kInvalidPath));
  std::string target = join(to_dir, split->name);
  if (exists_no_follow(target)) return fail(std::string(kDestinationTaken));
  return target;
}

Error destination_failure(std::string_view prefix, int error) {
  if (error == EEXIST) return fail(std::string(kDestinationTaken));
  return os_failure(prefix, error);
}

}  // namespace korvane::files

/*
 * Builds the failure sentences for the user and the NUL check the commands run before handing a
 * path to a system call.
 */
#include "files/os_error.h"

namespace korvane::files {

Error os_failure(std::string_view prefix, int code) { return fail(std::string(prefix) + os_error_text(code)); }

bool has_nul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

Error nul_failure(std::string_view prefix) {
  return fail(std::string(prefix) + "file name contained an unexpected NUL byte");
}

}  // namespace korvane::files

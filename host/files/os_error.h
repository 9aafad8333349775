// Failure texts of the file commands: a fixed prefix followed by the system error text
// (app/os_error_text.h), or a text of their own for a path holding a NUL byte.
#pragma once

#include <string>
#include <string_view>

#include "app/expected.h"
#include "app/os_error_text.h"

namespace korvane::files {

// prefix + os_error_text(code).
Error os_failure(std::string_view prefix, int code);

// A path holding a NUL byte would be cut short by every system call, so it is refused whole.
bool has_nul(std::string_view path);
Error nul_failure(std::string_view prefix);

}  // namespace korvane::files

// Failure texts of the file commands: a fixed prefix followed by the system's own message,
// " (os error ", the number and ")".
#pragma once

#include <string>
#include <string_view>

#include "app/expected.h"

namespace korvane::files {

// The system's message for an errno value, then " (os error N)".
std::string os_error_text(int code);

// prefix + os_error_text(code).
Error os_failure(std::string_view prefix, int code);

// A path holding a NUL byte would be cut short by every system call, so it is refused whole.
bool has_nul(std::string_view path);
Error nul_failure(std::string_view prefix);

}  // namespace korvane::files

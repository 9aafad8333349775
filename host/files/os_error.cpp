#include "files/os_error.h"

#include <string.h>

namespace korvane::files {

std::string os_error_text(int code) {
  const std::string number = std::to_string(code);
  std::string message;
  // strerror_r answers "Unknown error N" for codes it has no text for; strerrordesc_np tells them apart.
  if (strerrordesc_np(code) == nullptr) {
    message = "OS Error " + number + " (no message is known for this code)";
  } else {
    char buffer[256];
    message = strerror_r(code, buffer, sizeof buffer);  // the GNU form: localised, never fails
  }
  return message + " (os error " + number + ")";
}

Error os_failure(std::string_view prefix, int code) { return fail(std::string(prefix) + os_error_text(code)); }

bool has_nul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

Error nul_failure(std::string_view prefix) {
  return fail(std::string(prefix) + "file name contained an unexpected NUL byte");
}

}  // namespace korvane::files

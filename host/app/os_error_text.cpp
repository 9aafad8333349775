#include "app/os_error_text.h"

#include <string.h>

namespace korvane {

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

}  // namespace korvane

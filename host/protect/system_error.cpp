/*
 * Joins strerror's message with the raw errno value, so error text keeps both.
 */
#include "protect/system_error.h"

#include <cstring>

namespace korvane::protect {

std::string system_error_text(int error_number) {
  return std::string(std::strerror(error_number)) + " (os error " + std::to_string(error_number) + ")";
}

}  // namespace korvane::protect

// The system's description of an I/O error: its message followed by " (os error N)".
#pragma once

#include <string>

namespace korvane::protect {

std::string system_error_text(int error_number);

}  // namespace korvane::protect

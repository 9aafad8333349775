// The system error text of every host failure that carries an errno value: the system's message,
// " (os error ", the number and ")".
#pragma once

#include <string>

namespace korvane {

std::string os_error_text(int code);

}  // namespace korvane

// Reading one call of the page as the bridge's message handler receives it.
#pragma once

#include <optional>
#include <string>

#include "app/command_table.h"

typedef struct _JSCValue JSCValue;

namespace korvane::shell {

struct Call {
  std::string name;
  Payload args;
};

// The message is {cmd, args} for a plain object of arguments, {cmd, json} for any other
// value (as JSON text), or {cmd, bytes} (Base64) for binary data. nullopt when it is none.
std::optional<Call> read_call(JSCValue* message);

}  // namespace korvane::shell

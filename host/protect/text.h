// UTF-8 helpers: trimming Unicode white space and telling where a byte sequence stops being UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protect/bytes.h"

namespace korvane::protect {

// `text` without Unicode white space (the White_Space property) at either end.
std::string_view trim_unicode_space(std::string_view text);

// nullopt for valid UTF-8; otherwise a description of the first invalid sequence and its byte index.
std::optional<std::string> utf8_fault(ByteView bytes);

}  // namespace korvane::protect

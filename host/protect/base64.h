// Standard Base64 (RFC 4648 alphabet) as the stored formats use it: always padded when
// written; when read, canonical padding, zero trailing bits and nothing else inside.
#pragma once

#include <string>
#include <string_view>

#include "app/expected.h"
#include "protect/bytes.h"

namespace korvane::protect {

std::string base64_encode(ByteView bytes);

// The bytes, or a description of where the text stops being canonical Base64.
// Callers trim the ends first.
Expected<Bytes> base64_decode(std::string_view text);

}  // namespace korvane::protect

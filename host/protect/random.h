// Random material from the kernel's cryptographic generator.
#pragma once

#include "app/expected.h"
#include "protect/bytes.h"

namespace korvane::protect {

// Fills `out` from getrandom(2). A failure ends the caller's command: nothing is ever
// sealed with material that did not come from the generator.
Status random_fill(std::span<std::uint8_t> out);

Expected<Bytes> random_bytes(std::size_t count);
Expected<Key> random_key();

}  // namespace korvane::protect

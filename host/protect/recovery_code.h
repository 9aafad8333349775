// The printable recovery code: 24 symbols in six groups of four, XXXX-XXXX-XXXX-XXXX-XXXX-XXXX.
#pragma once

#include <string>
#include <string_view>

#include "app/expected.h"
#include "protect/bytes.h"

namespace korvane::protect {

// A to Z without I, L and O, then the digits 2 to 9.
inline constexpr std::string_view kRecoveryAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t kRecoverySymbols = 24;

Expected<std::string> generate_recovery_code();

// Each byte picks the symbol at its value modulo 31 (kept as stored codes were made that way).
std::string recovery_code_from_bytes(std::span<const std::uint8_t, kRecoverySymbols> bytes);

}  // namespace korvane::protect

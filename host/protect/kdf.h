// Argon2id key derivation with the fixed parameters of the stored formats.
#pragma once

#include <string_view>

#include "app/expected.h"
#include "protect/bytes.h"

namespace korvane::protect {

inline constexpr std::size_t kSaltSize = 16;

using SaltView = std::span<const std::uint8_t, kSaltSize>;

// Argon2id v0x13, 64 MiB, 3 passes, 1 lane, 32-byte output, over the password's exact bytes.
// Files written with other parameters cannot be opened, so these never change.
Expected<Key> derive_key(std::string_view password, SaltView salt);

}  // namespace korvane::protect

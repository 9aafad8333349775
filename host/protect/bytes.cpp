/*
 * Wipes memory through libsodium's sodium_memzero and moves exactly 32 bytes into a Key, wiping
 * the source buffer whatever its length.
 */
#include "protect/bytes.h"

#include <sodium.h>

#include <algorithm>

namespace korvane::protect {

void wipe(void* data, std::size_t size) { sodium_memzero(data, size); }

std::optional<Key> take_key(Bytes& bytes) {
  std::optional<Key> key;
  if (bytes.size() == Key::kSize) std::copy(bytes.begin(), bytes.end(), key.emplace().data());
  wipe(bytes.data(), bytes.size());
  return key;
}

}  // namespace korvane::protect

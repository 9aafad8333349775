#include "protect/random.h"

#include <sys/random.h>

#include <cerrno>

#include "app/os_error_text.h"

namespace korvane::protect {

Status random_fill(std::span<std::uint8_t> out) {
  std::size_t filled = 0;
  while (filled < out.size()) {
    // Large requests may come back short, and a signal may interrupt the wait for entropy.
    const ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail("random generator failed: " + os_error_text(errno));
    }
    filled += static_cast<std::size_t>(got);
  }
  return {};
}

Expected<Bytes> random_bytes(std::size_t count) {
  Bytes bytes(count);
  if (auto filled = random_fill(bytes); !filled) return fail(filled.error());
  return bytes;
}

Expected<Key> random_key() {
  Key key;
  if (auto filled = random_fill({key.data(), Key::kSize}); !filled) return fail(filled.error());
  return key;
}

}  // namespace korvane::protect

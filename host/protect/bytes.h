// Byte buffers of the data-protection code, and the 32-byte key that wipes itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::protect {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView as_bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string as_text(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

inline void append(Bytes& out, ByteView bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

// Overwrites memory in a way the compiler may not optimise away.
void wipe(void* data, std::size_t size);
inline void wipe(std::string& text) { wipe(text.data(), text.size()); }

// A data key or a key-encryption key. Copies are not allowed so that no stray copy outlives
// the command; the bytes are wiped when the key goes away.
class Key {
 public:
  static constexpr std::size_t kSize = 32;

  Key() = default;
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  Key(Key&& other) noexcept : bytes_(other.bytes_) { other.clear(); }
  Key& operator=(Key&& other) noexcept {
    bytes_ = other.bytes_;
    other.clear();
    return *this;
  }
  ~Key() { clear(); }

  std::uint8_t* data() { return bytes_.data(); }
  ByteView view() const { return bytes_; }

 private:
  void clear() { wipe(bytes_.data(), bytes_.size()); }

  std::array<std::uint8_t, kSize> bytes_{};
};

// Moves 32 bytes into a key; nullopt for any other length. `bytes` is wiped either way.
std::optional<Key> take_key(Bytes& bytes);

}  // namespace korvane::protect

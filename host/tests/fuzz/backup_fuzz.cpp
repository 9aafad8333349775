// Restoring a password backup from any text: it answers the plaintext or one of the backup
// texts, never anything else. The seed corpus holds a real backup made with kPassword, so the
// fuzzer also reaches the key derivation and the cipher.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "protect/backup.h"

using namespace korvane::protect;

namespace {

constexpr std::string_view kPassword = "fuzz";

bool known_failure(const std::string& text) {
  static constexpr std::array<std::string_view, 3> kWhole = {"this file is not an Korvane encrypted backup",
                                                              "not an Korvane encrypted backup",
                                                              "wrong password for this backup"};
  static constexpr std::array<std::string_view, 3> kPrefixed = {
      "unsupported backup version ", "backup is not valid UTF-8: ", "key derivation failed: "};
  for (std::string_view whole : kWhole) {
    if (text == whole) return true;
  }
  for (std::string_view prefix : kPrefixed) {
    if (text.starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = {reinterpret_cast<const char*>(data), size};
  auto restored = decrypt_backup_text(text, kPassword);
  FUZZ_CHECK(restored || known_failure(restored.error()));
  return 0;
}

/*
 * Turns 24 bytes from the kernel generator into a printable recovery code in six dashed groups,
 * then overwrites the raw bytes so only the code itself remains.
 */
#include "protect/recovery_code.h"

#include "protect/random.h"

namespace korvane::protect {

std::string recovery_code_from_bytes(std::span<const std::uint8_t, kRecoverySymbols> bytes) {
  std::string code;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A dash goes before symbols 4, 8, 12, 16 and 20, so there is no leading or trailing dash.
    if (i > 0 && i % 4 == 0) code += '-';
    code += kRecoveryAlphabet[bytes[i] % kRecoveryAlphabet.size()];
  }
  return code;
}

Expected<std::string> generate_recovery_code() {
  auto bytes = random_bytes(kRecoverySymbols);
  if (!bytes) return fail(bytes.error());
  std::string code = recovery_code_from_bytes(std::span<const std::uint8_t, kRecoverySymbols>(*bytes));
  wipe(bytes->data(), bytes->size());
  return code;
}

}  // namespace korvane::protect

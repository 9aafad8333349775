// kdf_bench: the app's key derivation against the reference Argon2 library with the same
// parameters (Argon2id v0x13, 64 MiB, 3 passes, 1 lane, 32 bytes). Prints one JSON line.
#include <argon2.h>

#include <cstdio>
#include <cstring>

#include "protect/kdf.h"
#include "timing.h"

int main() {
  using namespace korvane::protect;
  constexpr const char* kPassword = "K9XS-NSGJ-WW9C-WXHX-MX6N-64PT";
  constexpr int kRuns = 5;
  const Bytes salt(kSaltSize, 7);

  Key ours;
  const double app = korvane::bench::median_ms("derive_key", kRuns, [&] {
    auto key = derive_key(kPassword, SaltView(salt));
    if (key) ours = std::move(*key);
    return bool(key);
  });
  std::uint8_t reference[32];
  const double baseline = korvane::bench::median_ms("argon2id_hash_raw", kRuns, [&] {
    return argon2id_hash_raw(3, 64 * 1024, 1, kPassword, std::strlen(kPassword), salt.data(), salt.size(), reference,
                             sizeof reference) == ARGON2_OK;
  });
  // The same key, or the figures compare different work.
  if (std::memcmp(ours.view().data(), reference, sizeof reference) != 0) {
    std::fprintf(stderr, "kdf_bench: the two derivations disagree\n");
    return 1;
  }
  std::printf("{\"app_ms\": %.2f, \"baseline_ms\": %.2f}\n", app, baseline);
  return 0;
}

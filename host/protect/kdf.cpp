#include "protect/kdf.h"

#include <sodium.h>

#include <cerrno>

namespace korvane::protect {
namespace {

// libsodium's Argon2id always runs one lane; its limits map straight onto the parameters:
// opslimit is the number of passes, memlimit / 1024 the memory in KiB.
constexpr unsigned long long kPasses = 3;
constexpr std::size_t kMemoryBytes = std::size_t{65536} * 1024;

// With the parameters fixed and valid, a password over libsodium's length limit and a failed
// allocation of the 64 MiB are all that can go wrong.
std::string describe_failure(int error_number) {
  if (error_number == EFBIG) return "the password is too long";
  return "not enough memory for the derivation";
}

}  // namespace

static_assert(kSaltSize == crypto_pwhash_SALTBYTES);

Expected<Key> derive_key(std::string_view password, SaltView salt) {
  // Idempotent and thread-safe; picks the fastest implementation for this processor.
  if (sodium_init() < 0) return fail("key derivation failed: the crypto library did not start");
  Key key;
  errno = 0;
  if (crypto_pwhash(key.data(), Key::kSize, password.data(), password.size(), salt.data(), kPasses, kMemoryBytes,
                    crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return fail("key derivation failed: " + describe_failure(errno));
  }
  return key;
}

}  // namespace korvane::protect

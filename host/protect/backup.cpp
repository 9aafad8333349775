/*
 * Turns plaintext into a password backup and back again. encrypt_backup writes the magic and
 * version and appends a random salt. It then derives the key from the password and that salt, and
 * lets aead_encrypt append the nonce, ciphertext and tag, which completes the stored layout.
 * decrypt_backup reads the same fixed offsets. The text variants wrap these in Base64; on the way
 * back they trim surrounding space and require the result to be valid UTF-8.
 */
#include "protect/backup.h"

#include <algorithm>

#include "protect/aead.h"
#include "protect/base64.h"
#include "protect/kdf.h"
#include "protect/random.h"
#include "protect/text.h"

namespace korvane::protect {
namespace {

constexpr std::string_view kMagic = "KVNBAK1";
constexpr std::uint8_t kVersion = 1;
// Magic 7, version 1, salt 16 and nonce 12 bytes; the sealed data starts at this offset.
constexpr std::size_t kHeaderSize = 36;

}  // namespace

Expected<Bytes> encrypt_backup(ByteView plaintext, std::string_view password) {
  if (password.empty()) return fail("a password is required to encrypt the backup");
  Bytes backup;
  backup.reserve(kHeaderSize + plaintext.size() + kTagSize);
  append(backup, as_bytes(kMagic));
  backup.push_back(kVersion);
  auto salt = random_bytes(kSaltSize);
  if (!salt) return fail(salt.error());
  append(backup, *salt);
  auto key = derive_key(password, SaltView(*salt));
  if (!key) return fail(key.error());
  if (auto sealed = aead_encrypt(*key, plaintext, backup); !sealed) return fail(sealed.error());
  return backup;
}

Expected<Bytes> decrypt_backup(ByteView backup, std::string_view password) {
  if (backup.size() < kHeaderSize || !std::equal(kMagic.begin(), kMagic.end(), backup.begin())) {
    return fail("not an Korvane encrypted backup");
  }
  if (backup[7] != kVersion) return fail("unsupported backup version " + std::to_string(backup[7]));
  auto key = derive_key(password, backup.subspan<8, kSaltSize>());
  if (!key) return fail(key.error());
  auto plaintext = aead_decrypt(*key, backup.subspan<24, kNonceSize>(), backup.subspan(kHeaderSize));
  // Every decryption failure, whether from a wrong password or from altered bytes, is reported as
  // a wrong password.
  if (!plaintext) return fail("wrong password for this backup");
  return plaintext;
}

Expected<std::string> encrypt_backup_text(std::string_view plaintext_json, std::string_view password) {
  auto backup = encrypt_backup(as_bytes(plaintext_json), password);
  if (!backup) return fail(backup.error());
  return base64_encode(*backup);
}

Expected<std::string> decrypt_backup_text(std::string_view blob_b64, std::string_view password) {
  auto backup = base64_decode(trim_unicode_space(blob_b64));
  if (!backup) return fail("this file is not an Korvane encrypted backup");
  auto plaintext = decrypt_backup(*backup, password);
  if (!plaintext) return fail(plaintext.error());
  if (auto fault = utf8_fault(*plaintext)) return fail("backup is not valid UTF-8: " + *fault);
  return as_text(*plaintext);
}

}  // namespace korvane::protect

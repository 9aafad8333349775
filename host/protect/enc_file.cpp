/*
 * Builds, parses and re-seals the encrypted data file, and opens it with the data key or the
 * recovery code. Building writes magic and version, draws a fresh salt, derives a key-encryption
 * key from the recovery code, then seals the data key and the plaintext. Parsing only cuts views
 * into the caller's bytes, so that buffer must outlive the EncFile.
 */
#include "protect/enc_file.h"

#include <algorithm>

#include "protect/random.h"

namespace korvane::protect {
namespace {

constexpr std::string_view kMagic = "KVNENC1";
constexpr std::uint8_t kVersion = 1;

void append_magic_and_version(Bytes& out) {
  append(out, as_bytes(kMagic));
  out.push_back(kVersion);
}

}  // namespace

Expected<Bytes> build_enc_file(const Key& data_key, std::string_view recovery_code, ByteView plaintext) {
  Bytes file;
  // The header takes 96 bytes and the data tag 16, so 1000 plaintext bytes reserve 1112.
  file.reserve(kEncHeaderSize + plaintext.size() + kTagSize);
  append_magic_and_version(file);
  auto salt = random_bytes(kSaltSize);
  if (!salt) return fail(salt.error());
  append(file, *salt);
  auto key_encryption_key = derive_key(recovery_code, SaltView(*salt));
  if (!key_encryption_key) return fail(key_encryption_key.error());
  if (auto wrapped = aead_encrypt(*key_encryption_key, data_key.view(), file); !wrapped) return fail(wrapped.error());
  if (auto sealed = aead_encrypt(data_key, plaintext, file); !sealed) return fail(sealed.error());
  return file;
}

Expected<EncFile> parse_enc_file(ByteView file) {
  if (file.size() < kEncHeaderSize) return fail("encrypted file is truncated");
  if (!std::equal(kMagic.begin(), kMagic.end(), file.begin())) return fail("not an Korvane encrypted file");
  // The size check above guarantees that the magic bytes and byte 7, the version, are readable.
  if (file[7] != kVersion) return fail("unsupported encrypted-file version " + std::to_string(file[7]));
  // Offsets follow the layout: the wrapped key spans 36 to 84 (32 key bytes plus a 16-byte tag),
  // and the sealed data runs from 96 to the end.
  return EncFile{file.subspan<8, kSaltSize>(), file.subspan<24, kNonceSize>(), file.subspan(36, 48),
                 file.subspan<84, kNonceSize>(), file.subspan(kEncHeaderSize)};
}

Expected<Bytes> reencrypt_enc_file(ByteView current, const Key& data_key, ByteView plaintext) {
  // Parsing first rejects a malformed file and guarantees at least 96 bytes, so the 84-byte copy
  // below stays in range.
  if (auto parsed = parse_enc_file(current); !parsed) return fail(parsed.error());
  Bytes file;
  file.reserve(kEncHeaderSize + plaintext.size() + kTagSize);
  append(file, current.first(kEncFixedPart));
  if (auto sealed = aead_encrypt(data_key, plaintext, file); !sealed) return fail(sealed.error());
  return file;
}

Expected<Bytes> open_enc_data(const EncFile& file, const Key& data_key) {
  return aead_decrypt(data_key, file.data_nonce, file.sealed_data);
}

Expected<Recovered> open_with_recovery_code(ByteView bytes, std::string_view recovery_code) {
  auto file = parse_enc_file(bytes);
  if (!file) return fail(file.error());
  auto key_encryption_key = derive_key(recovery_code, file->salt);
  if (!key_encryption_key) return fail(key_encryption_key.error());
  auto unwrapped = aead_decrypt(*key_encryption_key, file->key_nonce, file->wrapped_key);
  // Any failure to unwrap is reported as a mismatched code.
  if (!unwrapped) return fail("that recovery code does not match this file");
  auto data_key = take_key(*unwrapped);
  if (!data_key) return fail("recovered key has the wrong length");
  auto plaintext = open_enc_data(*file, *data_key);
  if (!plaintext) return fail(plaintext.error());
  return Recovered{std::move(*plaintext), std::move(*data_key)};
}

}  // namespace korvane::protect

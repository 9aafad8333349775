// The encrypted data file "KVNENC1": the workspace map sealed under a random data key, and that
// key sealed again under a key derived from the recovery code.
//
//   offset  size  field
//   0       7     magic "KVNENC1"
//   7       1     version 1
//   8       16    salt of the recovery-code derivation
//   24      12    key nonce
//   36      48    wrapped data key (ciphertext and tag)
//   84      12    data nonce
//   96      n+16  sealed data (ciphertext and tag)
#pragma once

#include <string_view>

#include "app/expected.h"
#include "protect/aead.h"
#include "protect/bytes.h"
#include "protect/kdf.h"

namespace korvane::protect {

inline constexpr std::size_t kEncHeaderSize = 96;
// Bytes 0 to 83 (magic to wrapped key) never change after the file is built.
inline constexpr std::size_t kEncFixedPart = 84;

// The fields of a parsed file: views into the file's bytes.
struct EncFile {
  SaltView salt;
  NonceView key_nonce;
  ByteView wrapped_key;
  NonceView data_nonce;
  ByteView sealed_data;
};

Expected<Bytes> build_enc_file(const Key& data_key, std::string_view recovery_code, ByteView plaintext);

// Checks length, magic and version, in that order, and cuts the fields.
Expected<EncFile> parse_enc_file(ByteView file);

// The same header and wrapped key with the new plaintext sealed under a fresh data nonce.
Expected<Bytes> reencrypt_enc_file(ByteView current, const Key& data_key, ByteView plaintext);

// The sealed data opened with the data key.
Expected<Bytes> open_enc_data(const EncFile& file, const Key& data_key);

struct Recovered {
  Bytes plaintext;
  Key data_key;
};

Expected<Recovered> open_with_recovery_code(ByteView file, std::string_view recovery_code);

}  // namespace korvane::protect

// AES-256-GCM with a fresh random 12-byte nonce per sealing, empty associated data, tag last.
#pragma once

#include "app/expected.h"
#include "protect/bytes.h"

namespace korvane::protect {

inline constexpr std::size_t kNonceSize = 12;
inline constexpr std::size_t kTagSize = 16;

using NonceView = std::span<const std::uint8_t, kNonceSize>;

inline constexpr const char* kTamperedText = "wrong key or the data has been tampered with";

// Appends a fresh nonce and then the sealed bytes (ciphertext and tag) to `out`: both stored
// formats keep each nonce right before what it sealed. "encryption failed" on failure.
Status aead_encrypt(const Key& key, ByteView plaintext, Bytes& out);

// The plaintext, or kTamperedText for any failure of the tag check.
Expected<Bytes> aead_decrypt(const Key& key, NonceView nonce, ByteView sealed);

}  // namespace korvane::protect

/*
 * Seals and opens data with AES-256-GCM through OpenSSL's EVP interface. aead_encrypt draws the
 * nonce straight into the caller's output buffer and has seal write the ciphertext and tag right
 * after it. aead_decrypt takes the nonce and the sealed bytes separately and checks the tag before
 * returning anything. Both pass their data through in_pieces, because EVP's length arguments are
 * int.
 */
#include "protect/aead.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "protect/random.h"

namespace korvane::protect {
namespace {

constexpr std::uint64_t kMaxPlaintext = std::uint64_t{1} << 36;
// EVP takes int lengths: long texts go through in pieces.
constexpr std::size_t kPiece = std::size_t{1} << 30;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context new_context() { return Context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

// Runs `update` over the input in pieces, writing the same number of bytes to `out`.
template <class Update>
bool in_pieces(EVP_CIPHER_CTX* context, Update update, ByteView in, std::uint8_t* out) {
  // For example, 2^31 + 5 input bytes go in as pieces of 2^30, 2^30 and 5. GCM writes as many
  // bytes as it reads, so any other count is treated as failure.
  for (std::size_t done = 0; done < in.size();) {
    const int piece = static_cast<int>(std::min(kPiece, in.size() - done));
    int written = 0;
    if (update(context, out + done, &written, in.data() + done, piece) != 1 || written != piece) return false;
    done += static_cast<std::size_t>(piece);
  }
  return true;
}

bool seal(const Key& key, ByteView nonce, ByteView plaintext, std::uint8_t* out) {
  const Context context = new_context();
  int final_length = 0;
  // GCM's final step writes no bytes, so the tag is fetched into that same position, directly
  // after the ciphertext.
  return context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.view().data(), nonce.data()) == 1 &&
         in_pieces(context.get(), EVP_EncryptUpdate, plaintext, out) &&
         EVP_EncryptFinal_ex(context.get(), out + plaintext.size(), &final_length) == 1 &&
         EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out + plaintext.size()) == 1;
}

}  // namespace

Status aead_encrypt(const Key& key, ByteView plaintext, Bytes& out) {
  if (plaintext.size() > kMaxPlaintext) return fail("encryption failed");
  const std::size_t start = out.size();
  // On any failure out is cut back to its old size, which leaves whatever the caller had appended
  // before untouched.
  out.resize(start + kNonceSize + plaintext.size() + kTagSize);
  const std::span<std::uint8_t> nonce(out.data() + start, kNonceSize);
  if (auto drawn = random_fill(nonce); !drawn) {
    out.resize(start);
    return fail(drawn.error());
  }
  if (!seal(key, nonce, plaintext, out.data() + start + kNonceSize)) {
    out.resize(start);
    return fail("encryption failed");
  }
  return {};
}

Expected<Bytes> aead_decrypt(const Key& key, NonceView nonce, ByteView sealed) {
  if (sealed.size() < kTagSize) return fail(kTamperedText);
  const ByteView ciphertext = sealed.first(sealed.size() - kTagSize);
  Bytes tag(sealed.end() - kTagSize, sealed.end());
  Bytes plaintext(ciphertext.size());
  const Context context = new_context();
  int final_length = 0;
  const bool opened =
      context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.view().data(), nonce.data()) == 1 &&
      in_pieces(context.get(), EVP_DecryptUpdate, ciphertext, plaintext.data()) &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(context.get(), plaintext.data() + plaintext.size(), &final_length) == 1;
  // The tag is set before the final step, and the check happens in that step. A failed check wipes
  // the partly decrypted buffer, so unverified plaintext is not left in freed memory.
  if (!opened) {
    wipe(plaintext.data(), plaintext.size());
    return fail(kTamperedText);
  }
  return plaintext;
}

}  // namespace korvane::protect

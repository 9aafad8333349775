#include "protect/base64.h"

#include <sodium.h>

#include <algorithm>

namespace korvane::protect {
namespace {

constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;

std::string not_canonical_at(std::size_t offset) {
  return "not canonical padded Base64 at offset " + std::to_string(offset);
}

}  // namespace

std::string base64_encode(ByteView bytes) {
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), kVariant), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kVariant);
  text.pop_back();  // the terminating NUL
  return text;
}

// libsodium's decoder is strict without an ignore list: it refuses white space, missing or
// extra padding and non-zero trailing bits. Its symbol table assumes ASCII, though: bytes
// from 0x80 up can pass for symbols, so those are refused here first.
Expected<Bytes> base64_decode(std::string_view text) {
  const auto non_ascii = std::find_if(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
  if (non_ascii != text.end()) return fail(not_canonical_at(static_cast<std::size_t>(non_ascii - text.begin())));
  Bytes bytes(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr, kVariant) == 0) {
    bytes.resize(length);
    return bytes;
  }
  // Decode again, this time letting it stop early, to tell where the text went wrong.
  const char* stop = nullptr;
  sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &stop, kVariant);
  const std::size_t offset = stop ? static_cast<std::size_t>(stop - text.data()) : 0;
  wipe(bytes.data(), bytes.size());
  if (offset >= text.size()) return fail("the text ends before its last group is complete");
  return fail(not_canonical_at(offset));
}

}  // namespace korvane::protect

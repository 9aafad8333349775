// The encrypted data file's parser on any bytes: a parsed file's fields lie inside it at their
// offsets; opening it with a key that is not its own fails; a save keeps its first 84 bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "protect/enc_file.h"

using namespace korvane::protect;

namespace {

Key fixed_key() {
  Bytes bytes(Key::kSize, 0x5a);
  return *take_key(bytes);
}

bool at(ByteView file, ByteView field, std::size_t offset, std::size_t size) {
  return field.data() == file.data() + offset && field.size() == size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView file(data, size);
  auto parsed = parse_enc_file(file);
  if (!parsed) {
    FUZZ_CHECK(size < kEncHeaderSize || !std::equal(file.begin(), file.begin() + 7, "KVNENC1") || file[7] != 1);
    FUZZ_CHECK(!reencrypt_enc_file(file, fixed_key(), as_bytes("{}")));
    return 0;
  }
  FUZZ_CHECK(size >= kEncHeaderSize);
  FUZZ_CHECK(at(file, parsed->salt, 8, 16) && at(file, parsed->key_nonce, 24, 12));
  FUZZ_CHECK(at(file, parsed->wrapped_key, 36, 48) && at(file, parsed->data_nonce, 84, 12));
  FUZZ_CHECK(at(file, parsed->sealed_data, kEncHeaderSize, size - kEncHeaderSize));

  auto opened = open_enc_data(*parsed, fixed_key());
  FUZZ_CHECK(!opened && opened.error() == "wrong key or the data has been tampered with");

  auto saved = reencrypt_enc_file(file, fixed_key(), file);
  FUZZ_CHECK(saved && saved->size() == kEncHeaderSize + size + 16);
  FUZZ_CHECK(std::equal(file.begin(), file.begin() + kEncFixedPart, saved->begin()));
  auto reopened = parse_enc_file(*saved);
  FUZZ_CHECK(reopened);
  auto plaintext = open_enc_data(*reopened, fixed_key());
  FUZZ_CHECK(plaintext && Bytes(file.begin(), file.end()) == *plaintext);
  return 0;
}

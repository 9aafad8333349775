// Strict Base64: a text that decodes is canonical, so encoding the bytes gives the text back;
// any bytes survive an encode-decode round trip.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "protect/base64.h"

using namespace korvane::protect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView bytes(data, size);
  const std::string_view text = {reinterpret_cast<const char*>(data), size};

  if (auto decoded = base64_decode(text)) {
    FUZZ_CHECK(base64_encode(*decoded) == text);
  } else {
    FUZZ_CHECK(!decoded.error().empty());
  }

  const std::string encoded = base64_encode(bytes);
  FUZZ_CHECK(encoded.size() % 4 == 0);
  auto round_trip = base64_decode(encoded);
  FUZZ_CHECK(round_trip && Bytes(bytes.begin(), bytes.end()) == *round_trip);
  return 0;
}

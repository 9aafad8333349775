#include "protect/text.h"

namespace korvane::protect {
namespace {

// The code points with the Unicode White_Space property.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

struct Decoded {
  enum Kind { kValid, kInvalid, kIncomplete } kind;
  char32_t code_point;
  std::size_t length;  // bytes taken when valid; bytes of the bad sequence otherwise
};

// Decodes the code point at `at` (RFC 3629: no overlong forms, no surrogates, at most U+10FFFF).
Decoded decode(ByteView bytes, std::size_t at) {
  const std::uint8_t lead = bytes[at];
  if (lead < 0x80) return {Decoded::kValid, lead, 1};
  std::size_t length = 0;
  char32_t code_point = 0;
  // The allowed range of the second byte narrows for leads that could start an invalid form.
  std::uint8_t low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code_point = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code_point = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {Decoded::kInvalid, 0, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= bytes.size()) return {Decoded::kIncomplete, 0, i};
    const std::uint8_t next = bytes[at + i];
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {Decoded::kInvalid, 0, i};
    code_point = (code_point << 6) | (next & 0x3F);
  }
  return {Decoded::kValid, code_point, length};
}

// The start of the code point that ends at `end` (exclusive), for valid UTF-8.
std::size_t previous_start(std::string_view text, std::size_t end) {
  std::size_t start = end - 1;
  while (start > 0 && (static_cast<std::uint8_t>(text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
  return start;
}

}  // namespace

std::string_view trim_unicode_space(std::string_view text) {
  const ByteView bytes = as_bytes(text);
  std::size_t begin = 0;
  while (begin < bytes.size()) {
    const Decoded d = decode(bytes, begin);
    if (d.kind != Decoded::kValid || !is_white_space(d.code_point)) break;
    begin += d.length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    const std::size_t start = previous_start(text, end);
    const Decoded d = decode(bytes.first(end), start);
    if (d.kind != Decoded::kValid || start + d.length != end || !is_white_space(d.code_point)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::optional<std::string> utf8_fault(ByteView bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    if (bytes[at] < 0x80) {  // maps are mostly ASCII
      ++at;
      continue;
    }
    const Decoded d = decode(bytes, at);
    if (d.kind == Decoded::kValid) {
      at += d.length;
    } else if (d.kind == Decoded::kIncomplete) {
      return "incomplete byte sequence at index " + std::to_string(at);
    } else {
      return "invalid byte sequence of " + std::to_string(d.length) + " byte" + (d.length == 1 ? "" : "s") +
             " at index " + std::to_string(at);
    }
  }
  return std::nullopt;
}

}  // namespace korvane::protect

#include "files/text.h"

#include <unicode/ucasemap.h>

#include <algorithm>
#include <memory>

namespace korvane::files {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Lead {
  int length;  // bytes in the whole sequence, 0 when the byte cannot start one
  unsigned char low, high;  // allowed range of the second byte (excludes overlongs and surrogates)
};

Lead lead_of(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::string to_text_lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      text.push_back(bytes[i++]);
      continue;
    }
    const Lead lead = lead_of(byte);
    std::size_t end = i + 1;
    for (int k = 1; k < lead.length && end < bytes.size(); ++k, ++end) {
      const auto next = static_cast<unsigned char>(bytes[end]);
      const unsigned char low = k == 1 ? lead.low : 0x80;
      const unsigned char high = k == 1 ? lead.high : 0xBF;
      if (next < low || next > high) break;
    }
    if (lead.length != 0 && end - i == static_cast<std::size_t>(lead.length)) {
      text.append(bytes.substr(i, end - i));
    } else {
      text.append(kReplacement);
    }
    i = end;
  }
  return text;
}

std::string lower_case(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string lower(text);
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
  }
  // The root locale: the same mapping for every user (no Turkish dotless i for "INI").
  static const std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<UCaseMap, decltype(&ucasemap_close)>(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status),
                                                                 &ucasemap_close);
  }();
  // Lower-casing can lengthen UTF-8 (U+023A takes 2 bytes, its lower case 3); one retry with the
  // size ICU asks for is enough.
  std::string lower(text.size() * 3 / 2 + 4, '\0');
  for (int attempt = 0; attempt < 2 && map; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucasemap_utf8ToLower(map.get(), lower.data(), static_cast<int32_t>(lower.size()),
                                                text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_SUCCESS(status)) {
      lower.resize(static_cast<std::size_t>(length));
      return lower;
    }
    if (status != U_BUFFER_OVERFLOW_ERROR) break;
    lower.assign(static_cast<std::size_t>(length), '\0');
  }
  return std::string(text);
}

}  // namespace korvane::files

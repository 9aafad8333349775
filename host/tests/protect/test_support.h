// Shared helpers of the data-protection tests: credential-store services of their own, so that
// every test process can run beside the others, and file bytes.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "protect/bytes.h"
#include "protect/credential_store.h"

namespace korvane::protect::testing {

// A service name no other test process uses: entries of the real Secret Service stay apart.
inline std::string unique_service() {
  static std::atomic<int> counter{0};
  return "com.velmora.korvane.test." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

inline Bytes from_hex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

// The file's bytes; empty when there is no regular file.
inline Bytes read_bytes(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) return {};
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void write_bytes(const std::filesystem::path& file, ByteView bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The workspace map that the crash test's writer saves as its n-th version: large enough that
// a kill often lands inside a write, and recognisable as whole.
inline std::string numbered_map(long n) {
  return "{\"n\":" + std::to_string(n) + ",\"pad\":\"" + std::string(256 * 1024, static_cast<char>('a' + n % 26)) +
         "\"}";
}

}  // namespace korvane::protect::testing

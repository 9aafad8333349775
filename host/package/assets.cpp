/*
 * Serves the packed web application's files by request path. resolve turns a request into one
 * table entry through percent_decode and a linear find. decompress expands that entry's brotli
 * stream into a buffer of its recorded size. content_type_for picks the type from the entry's own
 * path, not from the request's. serve_asset chains the three and gives nothing when no entry
 * resolves or the stream does not expand to exactly the recorded size.
 */
#include "package/assets.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace korvane::package {
namespace {

constexpr std::string_view kEntryPage = "/index.html";

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" that is not followed by two hex digits stays as it is.
std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must be present and hex: "%41" becomes "A", while a trailing "%4" or a "%zz" is
    // copied through unchanged; a decoded "%2F" becomes a plain "/" before any lookup.
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

const PackedAsset* find(AssetTable table, std::string_view path) {
  const auto it = std::find_if(table.begin(), table.end(), [&](const PackedAsset& a) { return a.path == path; });
  return it == table.end() ? nullptr : &*it;
}

const PackedAsset* resolve(AssetTable table, std::string_view request_path) {
  // Only one trailing slash is dropped, and before decoding, so "/docs/" tries "/docs",
  // "/docs.html" and "/docs/index.html", and a miss on all three falls back to the entry page.
  if (request_path.ends_with('/')) request_path.remove_suffix(1);
  std::string path = percent_decode(request_path);
  if (path.empty() || path == "/") return find(table, kEntryPage);
  if (!path.starts_with('/')) path.insert(path.begin(), '/');
  for (const std::string& candidate : {path, path + ".html", path + "/index.html"}) {
    if (const PackedAsset* asset = find(table, candidate)) return asset;
  }
  return find(table, kEntryPage);
}

}  // namespace

std::string_view content_type_for(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kTypes = {{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".webp", "image/webp"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".wasm", "application/wasm"},
      {".txt", "text/plain"},
  }};
  // The extension counts only when its dot comes after the last slash: "/a.b/readme" gets
  // application/octet-stream, while "/LOGO.PNG" is lowercased to ".png" and gets image/png.
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return "application/octet-stream";
  }
  std::string extension(path.substr(dot));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [suffix, type] : kTypes) {
    if (extension == suffix) return type;
  }
  return "application/octet-stream";
}

std::optional<std::string> decompress(const PackedAsset& asset) {
  // The buffer is sized from the table's recorded size, so a stream that expands to more bytes
  // fails inside the decoder, and one that expands to fewer is caught by the decoded check.
  std::string bytes(asset.size, '\0');
  std::size_t decoded = bytes.size();
  const auto result = BrotliDecoderDecompress(asset.brotli.size(), asset.brotli.data(), &decoded,
                                              reinterpret_cast<std::uint8_t*>(bytes.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != asset.size) return std::nullopt;
  return bytes;
}

std::optional<ServedAsset> serve_asset(AssetTable table, std::string_view request_path) {
  const PackedAsset* asset = resolve(table, request_path);
  if (!asset) return std::nullopt;
  auto bytes = decompress(*asset);
  if (!bytes) return std::nullopt;
  return ServedAsset{asset->path, std::move(*bytes), content_type_for(asset->path)};
}

}  // namespace korvane::package

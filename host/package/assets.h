// The packed web application: a table of brotli-compressed files, answered by path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane::package {

// One file of the built web application, compressed at build time.
struct PackedAsset {
  std::string_view path;                 // "/index.html", "/assets/index-1a2b.js", ...
  std::span<const std::uint8_t> brotli;  // one brotli stream
  std::size_t size = 0;                  // bytes once decompressed
};

using AssetTable = std::span<const PackedAsset>;

// The answer to one request of the web view.
struct ServedAsset {
  std::string_view path;  // the table path that answered
  std::string bytes;      // decompressed
  std::string_view content_type;
};

// Answers a request path: one trailing "/" removed, percent-escapes decoded, "" is the entry
// page; then the path, path + ".html", path + "/index.html", and finally the entry page.
// nullopt only when the table holds no entry page.
std::optional<ServedAsset> serve_asset(AssetTable table, std::string_view request_path);

// The content type for a file name, by its extension.
std::string_view content_type_for(std::string_view path);

// The asset's bytes; nullopt when the stream is damaged.
std::optional<std::string> decompress(const PackedAsset& asset);

}  // namespace korvane::package

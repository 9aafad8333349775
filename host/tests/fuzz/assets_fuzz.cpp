// The asset lookup on any request path: it always answers one entry of the packed table, whole,
// with the content type of that entry's name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "package/assets.h"
#include "package/packed_assets.h"

using namespace korvane::package;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view request = {reinterpret_cast<const char*>(data), size};
  const AssetTable table = packed_assets();
  auto served = serve_asset(table, request);
  FUZZ_CHECK(served);
  bool in_table = false;
  for (const PackedAsset& asset : table) {
    if (asset.path == served->path) {
      in_table = asset.size == served->bytes.size();
      break;
    }
  }
  FUZZ_CHECK(in_table);
  FUZZ_CHECK(served->content_type == content_type_for(served->path));
  FUZZ_CHECK(!content_type_for(request).empty());
  return 0;
}

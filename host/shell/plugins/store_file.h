// A key-value store file on disk: one JSON object, replaced whole on every write.
#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/expected.h"

namespace korvane::shell::store {

// Keys keep the order in which they were first set.
using Map = nlohmann::ordered_json;

// A store name is one plain file name inside the store folder: no separators, not "." or "..".
bool valid_store_name(std::string_view name);

// The store's content: an empty map when the file does not exist yet. A file that is not a JSON
// object (truncated, corrupt) is renamed aside to NAME.corrupt-TIME, which standard error reports,
// and the store starts empty; it is never silently overwritten. Fails when the file cannot be read
// or set aside.
Expected<Map> read_store_file(const std::filesystem::path& file);

// Replaces the file through NAME.tmp in the same folder: written, flushed to disk, renamed over
// the file, the folder flushed. A crash leaves the old content or the new one. Mode 0600; the
// folder is created (0700) when missing.
Status write_store_file(const std::filesystem::path& file, const Map& map);

}  // namespace korvane::shell::store

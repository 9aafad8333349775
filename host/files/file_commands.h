// The file command bodies. Each answers its value or a short sentence for the user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/app_handle.h"
#include "app/expected.h"
#include "files/fs_entry.h"

namespace korvane::files {

// path is the folder to list; show_hidden decides whether names starting with "." are listed.
Expected<std::vector<FsEntry>> list_dir(const std::string& path, bool show_hidden);
Expected<std::string> home_dir(const AppHandle& app);
Expected<std::string> create_dir(const std::string& path, const std::string& name);
// to_name replaces only the last component, so the item stays in from's folder.
Expected<std::string> rename_path(const std::string& from, const std::string& to_name);
Status trash_paths(const std::vector<std::string>& paths);
// to_dir is the folder that receives the item under its current name; the answer is the new path.
Expected<std::string> move_path(const std::string& from, const std::string& to_dir);
Expected<std::string> copy_path(const std::string& from, const std::string& to_dir);
Status write_text_file(const std::string& path, const std::string& content);
// Without max_bytes a default limit applies; the limit counts bytes, not characters.
Expected<std::string> read_text_file(const std::string& path, std::optional<std::uint64_t> max_bytes);

}  // namespace korvane::files

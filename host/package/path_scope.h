// The path scope: which local files the page may fetch through the local-file scheme and open
// with their default application.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace korvane::package {

// The canonical form of `path` (absolute, symlinks and ".." resolved) when it exists and lies
// within one of the scope's folders: "$HOME", "/Users", "/Volumes", "/private", "/tmp", "/opt",
// "/Applications", each with everything below it. nullopt otherwise.
std::optional<std::filesystem::path> resolve_in_path_scope(std::string_view path, const std::filesystem::path& home);

}  // namespace korvane::package

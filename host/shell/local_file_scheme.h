// The local-file scheme: the page fetches a local file as
// "korvane-asset://localhost/" + encodeURIComponent(path), within the path scope only.
#pragma once

#include <filesystem>
#include <string_view>

typedef struct _WebKitWebContext WebKitWebContext;

namespace korvane::shell {

inline constexpr std::string_view kLocalFileScheme = "korvane-asset";

// `home` is the home folder of the path scope.
void register_local_file_scheme(WebKitWebContext* context, const std::filesystem::path& home);

}  // namespace korvane::shell

/*
 * Gives every file command a body that fails with one fixed sentence, except home_dir, which
 * answers the application's home folder as text.
 */
#include "files/file_commands.h"

namespace korvane::files {
namespace {
Error pending() { return fail("not implemented yet"); }
}  // namespace

Expected<std::vector<FsEntry>> list_dir(const std::string&, bool) { return pending(); }
// Nothing is checked here: an empty home folder answers an empty string rather than a failure, and
// its bytes are not made valid UTF-8.
Expected<std::string> home_dir(const AppHandle& app) { return app.home_dir().string(); }
Expected<std::string> create_dir(const std::string&, const std::string&) { return pending(); }
Expected<std::string> rename_path(const std::string&, const std::string&) { return pending(); }
Status trash_paths(const std::vector<std::string>&) { return pending(); }
Expected<std::string> move_path(const std::string&, const std::string&) { return pending(); }
Expected<std::string> copy_path(const std::string&, const std::string&) { return pending(); }
Status write_text_file(const std::string&, const std::string&) { return pending(); }
Expected<std::string> read_text_file(const std::string&, std::optional<std::uint64_t>) { return pending(); }

}  // namespace korvane::files

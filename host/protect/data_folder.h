// File access of the encrypted workspace: the private data folder, whole-file reads and the
// atomic replacement of a file. Errors are the system's description (see app/os_error_text.h);
// callers add their prefixes.
#pragma once

#include <filesystem>

#include "app/expected.h"
#include "protect/bytes.h"

namespace korvane::protect {

// Creates the folder and any missing parents, readable by the user alone (0700).
Status ensure_private_folder(const std::filesystem::path& folder);

// Whether the file exists. Only "no such file" counts as absent; any other failure to look is an error.
Expected<bool> file_exists(const std::filesystem::path& file);

Expected<Bytes> read_whole_file(const std::filesystem::path& file);

// Removes the file; a file that is already gone counts as removed.
Status remove_file(const std::filesystem::path& file);

// Replaces `target` through a temporary file beside it (its extension replaced by "tmp"):
// write, flush to the disk, rename over the target, flush the folder. Readers see the old or
// the new bytes, never a mix. Writers in other processes wait on a lock on the folder.
// Error texts carry the step's prefix ("cannot create temp file: " ...).
Status write_atomic(const std::filesystem::path& target, ByteView bytes);

}  // namespace korvane::protect

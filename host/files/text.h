// Bytes from the file system as text: names, paths and file contents may hold byte sequences
// that are not UTF-8, and the page only takes valid text.
#pragma once

#include <string>
#include <string_view>

namespace korvane::files {

// Valid UTF-8: each maximal ill-formed subsequence becomes one U+FFFD (a character cut at the
// end included); a byte-order mark is kept as U+FEFF.
std::string to_text_lossy(std::string_view bytes);

// Full Unicode lower-casing, the same for every user locale. `text` must be valid UTF-8.
std::string lower_case(std::string_view text);

}  // namespace korvane::files

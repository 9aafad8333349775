/*
 * Derives the lower-case extension from a name by text alone; for "Photo.JPG" it gives "jpg".
 */
#include "files/extension.h"

#include "files/text.h"

namespace korvane::files {

std::string extension_of(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return "";
  return lower_case(name.substr(dot + 1));
}

}  // namespace korvane::files

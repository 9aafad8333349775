#include "package/permissions.h"

namespace korvane::package {

std::optional<std::string> refuse_plugin_call(std::string_view key, const Caller&) {
  return "Command " + std::string(key) + " not allowed by ACL";
}

}  // namespace korvane::package

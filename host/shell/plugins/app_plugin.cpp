/*
 * Answers the app commands name, version and identifier, each at once as a JSON string taken from
 * build-time configuration; any other command returns false without answering.
 */
#include "shell/plugins/app_plugin.h"

#include "package/app_config.h"
#include "shell/plugins/plugin_args.h"

namespace korvane::shell {

bool AppPlugin::call(std::string_view command, const nlohmann::json&, Respond respond) {
  if (command == "name") respond(resolve(config::kProductName));
  else if (command == "version") respond(resolve(config::kVersion));
  else if (command == "identifier") respond(resolve(config::kIdentifier));
  else return false;
  return true;
}

}  // namespace korvane::shell

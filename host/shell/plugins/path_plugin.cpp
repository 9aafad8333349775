/*
 * Answers resolve_directory by mapping the names appData, appLocalData and home to the app
 * handle's folders, kept from setup; a missing, non-string or unknown name rejects.
 */
#include "shell/plugins/path_plugin.h"

#include "shell/plugins/plugin_args.h"

namespace korvane::shell {

bool PathPlugin::call(std::string_view command, const nlohmann::json& args, Respond respond) {
  if (command != "resolve_directory") return false;
  const auto directory = PluginArgs(command, args).text("directory");
  if (!directory) respond(reject(directory.error()));
  else if (*directory == "appData") respond(resolve(app_->roaming_data_dir().string()));
  else if (*directory == "appLocalData") respond(resolve(app_->local_data_dir().string()));
  else if (*directory == "home") respond(resolve(app_->home_dir().string()));
  else respond(reject("Unknown directory: " + *directory));
  return true;
}

}  // namespace korvane::shell

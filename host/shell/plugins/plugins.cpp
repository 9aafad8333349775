/*
 * Creates one instance of each of the eight plug-in types and returns them owned by unique
 * pointers, so the caller decides how long they live.
 */
#include "shell/plugins/plugins.h"

#include "shell/plugins/app_plugin.h"
#include "shell/plugins/dialog_plugin.h"
#include "shell/plugins/http_plugin.h"
#include "shell/plugins/notification_plugin.h"
#include "shell/plugins/opener_plugin.h"
#include "shell/plugins/path_plugin.h"
#include "shell/plugins/store_plugin.h"
#include "shell/plugins/window_plugin.h"

namespace korvane::shell {

// Each call builds fresh objects; the push order fixes the order of the returned vector, with the
// store plug-in first and the app plug-in last.
std::vector<std::unique_ptr<Plugin>> make_plugins() {
  std::vector<std::unique_ptr<Plugin>> plugins;
  plugins.push_back(std::make_unique<StorePlugin>());
  plugins.push_back(std::make_unique<DialogPlugin>());
  plugins.push_back(std::make_unique<OpenerPlugin>());
  plugins.push_back(std::make_unique<NotificationPlugin>());
  plugins.push_back(std::make_unique<HttpPlugin>());
  plugins.push_back(std::make_unique<WindowPlugin>());
  plugins.push_back(std::make_unique<PathPlugin>());
  plugins.push_back(std::make_unique<AppPlugin>());
  return plugins;
}

}  // namespace korvane::shell

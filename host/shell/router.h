// Routes one call of the page: "plugin:NAME|COMMAND" to a plug-in (after the permission
// check), every other name to the host's command table. Pure (no GTK).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/app_handle.h"
#include "app/command_table.h"
#include "package/permissions.h"
#include "shell/plugin.h"

namespace korvane::shell {

// A rejection of the page's promise with a plain text.
Reply rejection(std::string_view text);

class Router {
 public:
  // nullopt grants the call; otherwise the refusal text.
  using Permission = std::function<std::optional<std::string>(std::string_view key, const package::Caller&)>;

  Router(const AppHandle& app, std::span<const std::unique_ptr<Plugin>> plugins,
         Permission permission = package::refuse_plugin_call);

  // Settles `respond` exactly once: at once for host commands and refusals, possibly later for
  // a plug-in's asynchronous work. `local_page` says whether the main frame shows the
  // application origin; nothing is answered to any other page.
  void route(std::string_view name, const Payload& args, bool local_page, const Respond& respond) const;

 private:
  void route_plugin(std::string_view key, const Payload& args, bool local_page, const Respond& respond) const;

  const AppHandle& app_;
  std::span<const std::unique_ptr<Plugin>> plugins_;
  Permission permission_;
};

}  // namespace korvane::shell

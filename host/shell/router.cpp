/*
 * Routes one call from the page. Names that start with "plugin:" pass the permission callback and
 * then go to the plug-in whose name comes before the '|'. Every other name goes to the host
 * command table, and only the application's own page may use it. Refusals and unknown names are
 * answered at once with a JSON string. A plug-in that accepts the command takes over answering
 * `respond`.
 */
#include "shell/router.h"

#include "package/app_config.h"

namespace korvane::shell {
namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

// Plug-ins take JSON; raw bytes reach them as a JSON binary value, which no command accepts.
nlohmann::json plugin_args(const Payload& args) {
  // A JSON payload is passed on as it stands.
  if (const auto* json = std::get_if<nlohmann::json>(&args)) return *json;
  // Otherwise the variant holds raw bytes, which are wrapped as a JSON binary value.
  return nlohmann::json::binary(std::get<std::vector<std::uint8_t>>(args));
}

}  // namespace

Reply rejection(std::string_view text) {
  // The text becomes a compact JSON string literal, e.g. Command x not found becomes "Command x
  // not found". Invalid UTF-8 in the text is replaced with U+FFFD instead of throwing.
  return {false, nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

Router::Router(const AppHandle& app, std::span<const std::unique_ptr<Plugin>> plugins, Permission permission)
    : app_(app), plugins_(plugins), permission_(std::move(permission)) {}

void Router::route(std::string_view name, const Payload& args, bool local_page, const Respond& respond) const {
  // The prefix is checked first, so a "plugin:" name never reaches the host table, even from the
  // application's page.
  if (name.starts_with(kPluginPrefix)) return route_plugin(name, args, local_page, respond);
  // The host's commands need no permission, but only the application's own page may use them.
  if (!local_page) return respond(rejection("Command " + std::string(name) + " not allowed by ACL"));
  // dispatch gives nullopt for a name that is not in the table.
  auto reply = dispatch(app_, name, args);
  respond(reply ? std::move(*reply) : rejection(not_found_text(name)));
}

void Router::route_plugin(std::string_view key, const Payload& args, bool local_page, const Respond& respond) const {
  // The permission callback sees the full key, prefix included, plus the window label and whether
  // the page is local.
  if (auto refusal = permission_(key, {config::kWindowLabel, local_page})) return respond(rejection(*refusal));
  const std::string_view rest = key.substr(kPluginPrefix.size());
  // The key is split at the first '|': "plugin:store|get" gives plug-in "store" and command "get".
  // A key with no '|' ends as not found.
  const auto bar = rest.find('|');
  if (bar != std::string_view::npos) {
    const std::string_view plugin_name = rest.substr(0, bar);
    const std::string_view command = rest.substr(bar + 1);
    for (const auto& plugin : plugins_) {
      if (plugin->name() == plugin_name) {
        // false means the plug-in does not know the command. The first plug-in with a matching
        // name decides, and later ones are never tried.
        if (plugin->call(command, plugin_args(args), respond)) return;
        break;
      }
    }
  }
  // The not-found text names the full key, prefix included.
  respond(rejection(not_found_text(key)));
}

}  // namespace korvane::shell

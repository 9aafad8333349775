/*
 * Serves the page's notification commands: the permission queries answer granted at once, and
 * notify sends a Notify call to the desktop notification service on the session bus. The call runs
 * asynchronously and carries a heap Respond that the reply callback owns and frees; it resolves
 * null once the service returns a notification id, or rejects with the D-Bus error text.
 */
#include "shell/plugins/notification_plugin.h"

#include <gio/gio.h>

#include <memory>

#include "package/app_config.h"
#include "shell/plugins/plugin_args.h"

namespace korvane::shell {
namespace {

// Hands the notice to the service without waiting on it: the answer comes when the service
// has taken it (or refused, or is not there).
void notify(const nlohmann::json& options, Respond respond) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  // Without a session bus the promise rejects at once with the connection error.
  if (!bus) return respond(reject(error->message));

  const std::string app_name(config::kProductName);
  const std::string desktop_entry(config::kIdentifier);
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(desktop_entry.c_str()));
  // The arguments are app name, replaces-id 0 (a new notice), no icon, summary, body, no actions,
  // the hints, and timeout -1 for the server's default.
  GVariant* parameters = g_variant_new("(susssasa{sv}i)", app_name.c_str(), 0u, "",
                                       PluginArgs::field(options, "title").c_str(), PluginArgs::field(options, "body").c_str(),
                                       nullptr, &hints, -1);
  g_dbus_connection_call(
      bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify",
      parameters, G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Respond> respond(static_cast<Respond*>(data));
        g_autoptr(GError) failure = nullptr;
        g_autoptr(GVariant) id = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &failure);
        (*respond)(id ? resolve(nullptr) : reject(failure->message));
      },
      new Respond(std::move(respond)));
}

}  // namespace

bool NotificationPlugin::call(std::string_view command, const nlohmann::json& args, Respond respond) {
  if (command == "is_permission_granted") respond(resolve(true));
  else if (command == "request_permission" || command == "permission_state") respond(resolve("granted"));
  else if (command == "notify") notify(PluginArgs(command, args).value("options"), std::move(respond));
  else return false;
  return true;
}

}  // namespace korvane::shell

/*
 * Tests the notification plug-in's permission answers and its delivery of a notification over
 * D-Bus. NotificationService owns the org.freedesktop.Notifications name on the session bus and
 * serves a Notify method that records each call as JSON in `received`. The constructor spins the
 * default main context until the name is acquired, so any call made afterwards finds an owner. The
 * service lives in an inner block, so a later notify runs after the destructor has released the
 * name and must then reject instead of hanging.
 */
#include <gio/gio.h>
#include <gtest/gtest.h>

#include "plugins/plugin_call.h"
#include "shell/plugins/notification_plugin.h"

namespace korvane::shell {
namespace {

using namespace testing_support;
using json = nlohmann::json;

// A notification service on the session's private bus that keeps what it is sent.
class NotificationService {
 public:
  NotificationService() {
    // Introspection data for the one method served: app name, replaced id, icon, summary, body,
    // actions, hints and timeout in, and a notification id out.
    static constexpr char kInterface[] =
        "<node><interface name='org.freedesktop.Notifications'>"
        "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>"
        "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>"
        "<arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/></method>"
        "</interface></node>";
    // Parse errors are not collected; interfaces[0] is the only interface the XML declares.
    node_ = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    // Static so the table outlives the registration; only method calls are handled, with no
    // property getter or setter.
    static const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {}};
    // `this` is passed as user data so the static on_call can reach `received`.
    g_dbus_connection_register_object(bus_, "/org/freedesktop/Notifications", node_->interfaces[0], &vtable, this, nullptr,
                                      nullptr);
    owner_ = g_bus_own_name_on_connection(bus_, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
                                          on_name, nullptr, this, nullptr);
    // Name ownership completes asynchronously through on_name; the result of spin_until (false
    // after its timeout) is not checked here.
    spin_until([&] { return owned_; });
  }
  // The name is released before the connection and node info are dropped.
  ~NotificationService() {
    g_bus_unown_name(owner_);
    g_object_unref(bus_);
    g_dbus_node_info_unref(node_);
  }
  // One entry per Notify call, in arrival order, with keys app, summary, body and entry.
  std::vector<json> received;

 private:
  static void on_name(GDBusConnection*, const char*, gpointer self) { static_cast<NotificationService*>(self)->owned_ = true; }
  static void on_call(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                      GDBusMethodInvocation* invocation, gpointer self) {
    const char *app, *icon, *summary, *body;
    guint32 replaces;
    gint32 timeout;
    g_autoptr(GVariantIter) actions = nullptr;
    g_autoptr(GVariant) hints = nullptr;
    // The "&s" formats borrow strings from `parameters`, valid only during this call; `actions`
    // and `hints` are freed by g_autoptr.
    g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints, &timeout);
    const char* entry = nullptr;
    // When the hints carry no string "desktop-entry", `entry` stays null and is recorded as "".
    g_variant_lookup(hints, "desktop-entry", "&s", &entry);
    static_cast<NotificationService*>(self)->received.push_back(
        {{"app", app}, {"summary", summary}, {"body", body}, {"entry", entry ? entry : ""}});
    // Answers with a fixed id so the caller's D-Bus call completes.
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 7u));
  }

  GDBusNodeInfo* node_;
  GDBusConnection* bus_;
  guint owner_ = 0;
  bool owned_ = false;
};

// These commands need no bus service; each answer is fixed.
TEST(Notifications, PermissionIsAlwaysGranted) {
  NotificationPlugin plugin;
  EXPECT_EQ(ok(plugin, "is_permission_granted"), true);
  EXPECT_EQ(ok(plugin, "request_permission"), "granted");
  EXPECT_EQ(ok(plugin, "permission_state"), "granted");
}

TEST(Notifications, NotifyReachesTheDesktopService) {
  NotificationPlugin plugin;
  {
    NotificationService service;
    // The title option arrives as the Notify summary, and a successful notify resolves to null.
    EXPECT_EQ(ok(plugin, "notify", {{"options", {{"title", "AI answer ready"}, {"body", "Your chat has a reply."}}}}), json());
    ASSERT_EQ(service.received.size(), 1u);
    // The app name and the desktop-entry hint come from the plug-in itself, not from the options
    // passed.
    EXPECT_EQ(service.received[0], json({{"app", "Korvane"}, {"summary", "AI answer ready"},
                                         {"body", "Your chat has a reply."}, {"entry", "au.com.velmora.tessaly"}}));
  }
  // Without a service the call rejects; nothing waits forever.
  EXPECT_FALSE(refusal(plugin, "notify", {{"options", {{"title", "t"}, {"body", "b"}}}}).empty());
}

}  // namespace
}  // namespace korvane::shell

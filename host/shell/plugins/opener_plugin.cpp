/*
 * Opens URLs and files with the desktop's default handlers and shows items in the file manager,
 * after checking each request: URLs against the opener's URL scope, paths against the path scope
 * rooted at the home folder from setup, and revealed items by resolving them on disk. Every launch
 * goes through launch, which settles the page's promise from GIO's asynchronous result. reveal
 * first tries the file manager's ShowItems D-Bus method and falls back to launching the first
 * item's folder. The page script sends link clicks to open_url, where the same URL check applies.
 */
#include "shell/plugins/opener_plugin.h"

#include <gio/gio.h>

#include <memory>
#include <vector>

#include "package/path_scope.h"
#include "package/url_scope.h"
#include "shell/plugins/plugin_args.h"

namespace korvane::shell {
namespace {

namespace fs = std::filesystem;

// A click on a link that would leave the page in a new window (target "_blank", or Ctrl/Shift
// held) goes to the system's handler instead, for web, mail and telephone addresses only.
constexpr std::string_view kLinkClickScript = R"js(
window.addEventListener("click", (event) => {
  if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
  const link = event.composedPath().find((node) =>
    node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement || node instanceof SVGAElement);
  if (!link) return;
  const href = link instanceof SVGAElement ? link.href.animVal : link.href;
  if (!href || !(link.target === "_blank" || event.ctrlKey || event.shiftKey)) return;
  let protocol;
  try { protocol = new URL(href).protocol; } catch { return; }
  if (!["http:", "https:", "mailto:", "tel:"].includes(protocol)) return;
  event.preventDefault();
  window.__KORVANE__.invoke("plugin:opener|open_url", { url: href });
});
)js";

// Launches without a shell: the address is one argument of the handler, never a command line.
void launch(const std::string& uri, Respond respond) {
  // The Respond moves to the heap so the completion callback can own and free it.
  auto* held = new Respond(std::move(respond));
  g_app_info_launch_default_for_uri_async(
      uri.c_str(), nullptr, nullptr,
      [](GObject*, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Respond> respond(static_cast<Respond*>(data));
        g_autoptr(GError) error = nullptr;
        if (g_app_info_launch_default_for_uri_finish(result, &error)) (*respond)(resolve(nullptr));
        else (*respond)(reject(error->message));
      },
      held);
}

// Gives an empty string when the path cannot become a file URI, as with a relative path.
std::string file_uri(const fs::path& path) {
  g_autofree char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  return uri ? uri : "";
}

// Asks the file manager to show the items selected in their folder; without a file manager that
// offers this, opens the folder of the first item.
void reveal(const std::vector<fs::path>& items, Respond respond) {
  struct Pending {
    fs::path folder;
    Respond respond;
  };
  // Any bus error is dropped; without a bus, reveal goes straight to opening the folder.
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  // The fallback is the first item's folder: for "/data/a.txt" it is "/data".
  auto* pending = new Pending{items.front().parent_path(), std::move(respond)};
  if (!bus) {
    launch(file_uri(pending->folder), std::move(pending->respond));
    // The Respond has been moved out, so deleting Pending here frees only the folder path.
    delete pending;
    return;
  }
  GVariantBuilder uris;
  g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
  for (const auto& item : items) g_variant_builder_add(&uris, "s", file_uri(item).c_str());
  g_dbus_connection_call(
      bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1", "ShowItems",
      g_variant_new("(ass)", &uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
        g_autoptr(GError) error = nullptr;
        g_autoptr(GVariant) answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        // Any failure, such as no file manager on the bus or a timeout, falls back to opening the
        // folder.
        if (answer) pending->respond(resolve(nullptr));
        else launch(file_uri(pending->folder), std::move(pending->respond));
      },
      pending);
}

void open_url(const PluginArgs& args, Respond respond) {
  const auto url = args.text("url");
  if (!url) return respond(reject(url.error()));
  if (!package::opener_url_allowed(*url)) return respond(reject("Not allowed to open URL: " + *url));
  launch(*url, std::move(respond));
}

void open_path(const PluginArgs& args, const fs::path& home, Respond respond) {
  const auto path = args.text("path");
  if (!path) return respond(reject(path.error()));
  // The path scope's resolved path is launched, not the text the page sent.
  const auto resolved = package::resolve_in_path_scope(*path, home);
  if (!resolved) return respond(reject("Not allowed to open path: " + *path));
  launch(file_uri(*resolved), std::move(respond));
}

void reveal_items(const PluginArgs& args, Respond respond) {
  const auto paths = args.texts("paths");
  if (!paths) return respond(reject(paths.error()));
  if (paths->empty()) return respond(reject("No item to reveal"));
  std::vector<fs::path> items;
  for (const auto& path : *paths) {
    std::error_code error;
    // canonical resolves links and dot segments and fails on a missing path, so the file manager
    // is asked only about items that exist.
    items.push_back(fs::canonical(path, error));
    if (error) return respond(reject("Couldn't find " + path + ": " + error.message()));
  }
  reveal(items, std::move(respond));
}

}  // namespace

void OpenerPlugin::setup(const ShellContext& context) { home_ = context.app->home_dir(); }

// Each call returns a fresh copy of the script.
std::optional<std::string> OpenerPlugin::page_script() const { return std::string(kLinkClickScript); }

bool OpenerPlugin::call(std::string_view command, const nlohmann::json& json, Respond respond) {
  const PluginArgs args(command, json);
  if (command == "open_url") open_url(args, std::move(respond));
  else if (command == "open_path") open_path(args, home_, std::move(respond));
  else if (command == "reveal_item_in_dir") reveal_items(args, std::move(respond));
  else return false;
  return true;
}

}  // namespace korvane::shell

#include "shell/shell.h"

#include <webkit2/webkit2.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "shell/automation.h"
#include "shell/bridge.h"
#include "shell/navigation.h"
#include "shell/policy.h"
#include "shell/router.h"
#include "shell/schemes.h"
#include "shell/window.h"

namespace korvane::shell {
namespace {

// The page's own data (local storage, caches) lives in the local data folder, under the
// application's identifier.
WebKitWebContext* create_web_context(const AppHandle& app) {
  const auto data = app.local_data_dir() / "webview";
  const auto cache = app.local_data_dir() / "webview-cache";
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
  g_object_unref(manager);
  return context;
}

// The folders are private to the user. A folder that cannot be made is reported by the
// commands that need it, so start-up goes on.
void make_private_dirs(const AppHandle& app) {
  for (const auto* dir : {&app.roaming_data_dir(), &app.local_data_dir()}) g_mkdir_with_parents(dir->c_str(), 0700);
}

std::string no_display_text() {
  const char* display = std::getenv("DISPLAY");
  return std::string("GTK could not open a display") +
         (display && *display ? " (DISPLAY=" + std::string(display) + ")" : " (DISPLAY is not set)");
}

// What the event loop learns about the start of the page.
struct Lifecycle {
  GtkWidget* window = nullptr;
  bool page_loaded = false;
  std::optional<std::string> start_failure;
};

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event == WEBKIT_LOAD_FINISHED) static_cast<Lifecycle*>(data)->page_loaded = true;
}

// A web process that dies before the first page has loaded means the web view cannot run.
void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
  auto* lifecycle = static_cast<Lifecycle*>(data);
  if (lifecycle->page_loaded || lifecycle->start_failure) return;
  lifecycle->start_failure = "the web view's process could not start";
  gtk_widget_destroy(lifecycle->window);
}

// The page (or a WebDriver session) closes the view: the window goes with it.
void on_view_close(WebKitWebView*, gpointer data) { gtk_widget_destroy(static_cast<Lifecycle*>(data)->window); }

}  // namespace

Status run_shell(const package::Package& package, std::vector<std::unique_ptr<Plugin>> plugins,
                 const ShellOptions& options) {
  if (!gtk_init_check(nullptr, nullptr)) return fail(no_display_text());
  const AppHandle app = AppHandle::from_environment();
  make_private_dirs(app);

  WebKitWebContext* context = create_web_context(app);
  register_schemes(context, package, app);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                            content, "is-controlled-by-automation", options.automation, nullptr));
  const Router router(app, plugins);
  install_bridge(content, view, router);
  for (const auto& plugin : plugins) {
    if (auto script = plugin->page_script()) add_page_script(content, *script);
  }
  if (options.automation) allow_automation(context, view, package);
  guard_navigation(view);

  Lifecycle lifecycle;
  lifecycle.window = create_main_window(package.window);
  gtk_container_add(GTK_CONTAINER(lifecycle.window), GTK_WIDGET(view));
  g_signal_connect(lifecycle.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  g_signal_connect(view, "close", G_CALLBACK(on_view_close), &lifecycle);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), &lifecycle);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), &lifecycle);

  const ShellContext shell_context{GTK_WINDOW(lifecycle.window), view, &app};
  for (const auto& plugin : plugins) plugin->setup(shell_context);

  webkit_web_view_load_uri(view, app_url(package.window.page).c_str());
  gtk_widget_show_all(lifecycle.window);
  gtk_main();

  for (const auto& plugin : plugins) plugin->shutdown();
  g_object_unref(content);
  g_object_unref(context);
  if (lifecycle.start_failure) return fail(*lifecycle.start_failure);
  return {};
}

}  // namespace korvane::shell

/*
 * Connects the window plug-in to the shell's single window. setup records the window, attaches the
 * frame and closing helpers, and clears the pointer once the window is destroyed. call answers
 * only the listed commands, and refuses them when the label differs from the configured one or the
 * window is gone.
 */
#include "shell/plugins/window_plugin.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "package/app_config.h"
#include "shell/plugins/plugin_args.h"

namespace korvane::shell {

void WindowPlugin::setup(const ShellContext& context) {
  window_ = context.window;
  // After destroy, window_ is null, so later commands are refused instead of touching a destroyed
  // widget.
  g_signal_connect(context.window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     static_cast<WindowPlugin*>(self)->window_ = nullptr;
                   }),
                   this);
  frame_.attach(context.window, GTK_WIDGET(context.view));
  closing_.attach(context.window, context.view);
}

bool WindowPlugin::call(std::string_view command, const nlohmann::json& args, Respond respond) {
  static constexpr std::string_view kCommands[] = {"close", "minimize", "toggle_maximize", "internal_toggle_maximize",
                                                   "start_dragging", "hide", "show", "is_maximized"};
  if (std::find(std::begin(kCommands), std::end(kCommands), command) == std::end(kCommands)) return false;
  // A missing or non-text label stands for the configured window.
  const std::string label = PluginArgs::field(args, "label", std::string(config::kWindowLabel));
  if (label != config::kWindowLabel || !window_) {
    respond(reject("window not found: " + label));
    return true;
  }

  nlohmann::json result;
  if (command == "is_maximized") {
    result = gtk_window_is_maximized(window_) != FALSE;
  } else if (command == "minimize") {
    gtk_window_iconify(window_);
  } else if (command == "toggle_maximize" || command == "internal_toggle_maximize") {
    if (gtk_window_is_maximized(window_)) gtk_window_unmaximize(window_);
    else gtk_window_maximize(window_);
  } else if (command == "start_dragging") {
    // Moves the window only while the page's primary press is still held.
    frame_.begin_move();
  } else if (command == "hide") {
    gtk_widget_hide(GTK_WIDGET(window_));
  } else if (command == "show") {
    gtk_widget_show(GTK_WIDGET(window_));
    gtk_window_present(window_);
  } else {
    // close: the page's own control has already let the page write what it holds.
    respond(resolve(nullptr));
    gtk_widget_destroy(GTK_WIDGET(window_));
    return true;
  }
  // Every command except is_maximized answers null.
  respond(resolve(result));
  return true;
}

}  // namespace korvane::shell

#include "shell/plugins/window_closing.h"

#include <webkit2/webkit2.h>

namespace korvane::shell {
namespace {

constexpr char kBeforeClose[] =
    "const bridge = window.__KORVANE__;"
    "if (bridge && typeof bridge.beforeClose === 'function') await bridge.beforeClose();";

}  // namespace

WindowClosing::~WindowClosing() {
  if (timer_) g_source_remove(timer_);
  if (waiting_) {
    g_cancellable_cancel(waiting_);
    g_object_unref(waiting_);
  }
}

void WindowClosing::attach(GtkWindow* window, WebKitWebView* view) {
  window_ = window;
  view_ = view;
  g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), this);
}

int WindowClosing::on_delete(void*, void*, void* data) {
  auto& self = *static_cast<WindowClosing*>(data);
  if (self.waiting_) return TRUE;  // already closing
  self.waiting_ = g_cancellable_new();
  // Whatever comes first closes the window: the hook settles (or fails), or the wait runs out.
  self.timer_ = g_timeout_add(static_cast<guint>(self.page_wait_.count()), [](gpointer me) {
    auto& closing = *static_cast<WindowClosing*>(me);
    closing.timer_ = 0;
    closing.close_now();
    return G_SOURCE_REMOVE;
  }, &self);
  // The call may come back after this object has gone (cancelled then); the cancellable, which
  // this object cancels before it goes, tells.
  g_object_set_data(G_OBJECT(self.waiting_), "korvane-closing", &self);
  webkit_web_view_call_async_javascript_function(
      self.view_, kBeforeClose, -1, nullptr, nullptr, nullptr, self.waiting_,
      [](GObject* view, GAsyncResult* result, gpointer data) {
        g_autoptr(GCancellable) waiting = G_CANCELLABLE(data);
        g_autoptr(GError) error = nullptr;
        if (JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error)) {
          g_object_unref(value);
        }
        // Settled or failed alike: the page had its chance.
        if (!g_cancellable_is_cancelled(waiting)) {
          static_cast<WindowClosing*>(g_object_get_data(G_OBJECT(waiting), "korvane-closing"))->close_now();
        }
      },
      g_object_ref(self.waiting_));
  return TRUE;
}

void WindowClosing::close_now() {
  if (timer_) g_source_remove(timer_);
  timer_ = 0;
  g_cancellable_cancel(waiting_);
  if (window_) gtk_widget_destroy(GTK_WIDGET(window_));
  window_ = nullptr;
}

}  // namespace korvane::shell

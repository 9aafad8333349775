/* bare_webview: the baseline of the start, bridge and memory figures. One maximised GTK window
 * with a web view on an almost empty page (a dot, so there is a first contentful paint), and a
 * message handler that answers each message with itself. The page times ROUND_TRIPS calls and
 * posts, with the epoch time of its first paint, one JSON line that goes to standard output; then
 * the window idles until it is closed or killed. */
#include <gtk/gtk.h>
#include <stdio.h>
#include <webkit2/webkit2.h>

#define ROUND_TRIPS "2000"

static const char *const PAGE =
    "<!doctype html><html><body>.<script>"
    "new PerformanceObserver(async (list) => {"
    "  const paint = performance.timeOrigin + list.getEntries()[0].startTime;"
    "  const echo = window.webkit.messageHandlers.echo;"
    "  const start = performance.now();"
    "  for (let i = 0; i < " ROUND_TRIPS "; i++) await echo.postMessage({cmd: 'home_dir', args: {}});"
    "  const roundTrip = (performance.now() - start) / " ROUND_TRIPS ";"
    "  window.webkit.messageHandlers.done.postMessage(JSON.stringify({paint_epoch_ms: paint, round_trip_ms: roundTrip}));"
    "}).observe({type: 'paint', buffered: true});"
    "</script></body></html>";

static gboolean on_echo(WebKitUserContentManager *manager, JSCValue *message, WebKitScriptMessageReply *reply,
                        gpointer data) {
  (void)manager;
  (void)data;
  webkit_script_message_reply_return_value(reply, message);
  return TRUE;
}

static gboolean on_done(WebKitUserContentManager *manager, JSCValue *message, WebKitScriptMessageReply *reply,
                        gpointer data) {
  (void)manager;
  (void)data;
  char *text = jsc_value_to_string(message);
  printf("%s\n", text);
  fflush(stdout);
  g_free(text);
  webkit_script_message_reply_return_value(reply, message);
  return TRUE;
}

int main(int argc, char **argv) {
  gtk_init(&argc, &argv);
  WebKitUserContentManager *manager = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, "echo", NULL);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, "done", NULL);
  g_signal_connect(manager, "script-message-with-reply-received::echo", G_CALLBACK(on_echo), NULL);
  g_signal_connect(manager, "script-message-with-reply-received::done", G_CALLBACK(on_done), NULL);

  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1100, 720);
  gtk_window_maximize(GTK_WINDOW(window));
  GtkWidget *view = webkit_web_view_new_with_user_content_manager(manager);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), PAGE, "http://localhost/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}

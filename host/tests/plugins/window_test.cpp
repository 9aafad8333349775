/*
 * Tests the window plug-in against a real GTK window that holds a WebKit view. open() builds an
 * 800×600 window whose page reports events through an "events" message handler, records the
 * window's destroy as "destroyed", loads the page, and waits for its 'ready'. The WindowPlugin
 * receives `wait`, which bounds how long a close request waits for the page's beforeClose hook.
 * The tests check the title-bar commands, how a close request waits on, gives up on, or skips the
 * hook, that the close command skips it, and the resize-edge geometry.
 */
#include <gtest/gtest.h>
#include <webkit2/webkit2.h>

#include "plugins/plugin_call.h"
#include "shell/plugins/window_plugin.h"

namespace korvane::shell {
namespace {

using namespace testing_support;
using json = nlohmann::json;

// A real window with a web view whose page may set the bridge's beforeClose hook.
class WindowTest : public testing::Test {
 protected:
  // Every test here needs a display; without one the suite fails.
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

  void open(const char* page_script, std::chrono::milliseconds wait = std::chrono::seconds(10)) {
    // Each call creates a fresh plug-in configured with this test's hook wait.
    plugin_ = std::make_unique<WindowPlugin>(wait);
    window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_default_size(window_, 800, 600);
    // The page reports through a message handler, which arrives in order with the hook's answer.
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // Registering "events" exposes window.webkit.messageHandlers.events to the page.
    webkit_user_content_manager_register_script_message_handler(content, "events");
    g_signal_connect(content, "script-message-received::events",
                     G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer events) {
                       // Each message is stored as its string form; the temporary string is freed
                       // by g_autofree.
                       g_autofree char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
                       static_cast<std::vector<std::string>*>(events)->push_back(text);
                     }),
                     &events_);
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(content));
    // The view keeps the content manager, so the local reference is dropped.
    g_object_unref(content);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer events) {
                       static_cast<std::vector<std::string>*>(events)->push_back("destroyed");
                     }),
                     &events_);
    // The plug-in gets the window and view but no app handle.
    plugin_->setup(ShellContext{window_, view_, nullptr});
    // `report` is defined before page_script so a hook can call it; 'ready' comes last and shows
    // the whole script ran.
    const std::string html = std::string("<html><body><script>const report = (text) => "
                                         "window.webkit.messageHandlers.events.postMessage(text);") +
                             page_script + "; report('ready');</script></body></html>";
    webkit_web_view_load_html(view_, html.c_str(), "http://page.test/");
    gtk_widget_show_all(GTK_WIDGET(window_));
    // Both the end of loading and the 'ready' message are awaited before a test starts.
    ASSERT_TRUE(spin_until([&] { return !webkit_web_view_is_loading(view_) && contains("ready"); }));
  }

  bool contains(const std::string& event) const { return std::find(events_.begin(), events_.end(), event) != events_.end(); }
  bool closed() const { return contains("destroyed"); }

  std::unique_ptr<WindowPlugin> plugin_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::vector<std::string> events_;
};

// The hook resolves after 100 ms, reporting 'saved' first, so a close that waits shows "saved"
// before "destroyed".
constexpr char kSavingHook[] =
    "window.__KORVANE__ = { beforeClose: () => new Promise((done) => setTimeout(() => { report('saved'); done(); }, 100)) }";

TEST_F(WindowTest, TitleBarCommandsActOnTheWindow) {
  open("");
  EXPECT_EQ(ok(*plugin_, "is_maximized", {{"label", "main"}}), false);
  EXPECT_EQ(ok(*plugin_, "toggle_maximize", {{"label", "main"}}), json());
  // Maximising is applied asynchronously by the window system, so the state is polled.
  EXPECT_TRUE(spin_until([&] { return ok(*plugin_, "is_maximized", {{"label", "main"}}) == true; }));
  ok(*plugin_, "toggle_maximize", {{"label", "main"}});
  EXPECT_TRUE(spin_until([&] { return ok(*plugin_, "is_maximized", {{"label", "main"}}) == false; }));
  ok(*plugin_, "minimize", {{"label", "main"}});
  EXPECT_TRUE(spin_until([&] {
    // Minimising is checked through GDK's iconified state flag.
    return (gdk_window_get_state(gtk_widget_get_window(GTK_WIDGET(window_))) & GDK_WINDOW_STATE_ICONIFIED) != 0;
  }));
  ok(*plugin_, "hide", {{"label", "main"}});
  EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(window_)));
  ok(*plugin_, "show", {{"label", "main"}});
  EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(window_)));
  // Dragging without a held button does nothing.
  EXPECT_EQ(ok(*plugin_, "start_dragging", {{"label", "main"}}), json());
  // Only the "main" label names a window; others are refused with the label quoted.
  EXPECT_EQ(refusal(*plugin_, "minimize", {{"label", "settings"}}), "window not found: settings");
  // set_title is not a command of this plug-in, so call() returns false.
  EXPECT_FALSE(plugin_->call("set_title", {{"label", "main"}}, [](Reply) {}));
  ok(*plugin_, "close", {{"label", "main"}});
}

TEST_F(WindowTest, CloseRequestWaitsForThePageHook) {
  open(kSavingHook);
  // A close request from the window system is held back until the page hook settles.
  gtk_window_close(window_);
  spin_for(30);
  EXPECT_FALSE(closed());
  ASSERT_TRUE(spin_until([&] { return closed(); }));
  // The order proves the window was destroyed only after the hook reported 'saved'.
  EXPECT_EQ(events_, (std::vector<std::string>{"ready", "saved", "destroyed"}));
}

TEST_F(WindowTest, CloseRequestGivesUpOnAHookThatNeverSettles) {
  // With a 300 ms wait and a promise that never settles, the window closes once the wait runs out.
  open("window.__KORVANE__ = { beforeClose: () => new Promise(() => {}) }", std::chrono::milliseconds(300));
  gtk_window_close(window_);
  EXPECT_TRUE(spin_until([&] { return closed(); }));
}

TEST_F(WindowTest, CloseRequestWithoutHookOrWithFailingHookCloses) {
  for (const char* script : {"", "window.__KORVANE__ = { beforeClose: () => Promise.reject(new Error('x')) }"}) {
    events_.clear();
    // A 60 s wait is longer than spin_until's 20 s limit, so a pass shows that a missing or
    // rejected hook closes the window without waiting out the delay.
    open(script, std::chrono::seconds(60));
    gtk_window_close(window_);
    EXPECT_TRUE(spin_until([&] { return closed(); })) << script;
  }
}

TEST_F(WindowTest, CloseCommandClosesAtOnce) {
  open(kSavingHook);
  EXPECT_EQ(ok(*plugin_, "close", {{"label", "main"}}), json());
  // The close command skips the hook, so 'saved' never arrives.
  EXPECT_EQ(events_, (std::vector<std::string>{"ready", "destroyed"}));
}

TEST(ResizeEdges, BordersAndCornersGripTheWindow) {
  struct Case {
    double x, y;
    std::optional<GdkWindowEdge> edge;
  };
  const Case cases[] = {
      {400, 300, std::nullopt},  {400, 0, GDK_WINDOW_EDGE_NORTH},      {400, 599, GDK_WINDOW_EDGE_SOUTH},
      {0, 300, GDK_WINDOW_EDGE_WEST}, {799, 300, GDK_WINDOW_EDGE_EAST}, {0, 0, GDK_WINDOW_EDGE_NORTH_WEST},
      {10, 2, GDK_WINDOW_EDGE_NORTH_WEST}, {797, 10, GDK_WINDOW_EDGE_NORTH_EAST}, {3, 590, GDK_WINDOW_EDGE_SOUTH_WEST},
      {799, 599, GDK_WINDOW_EDGE_SOUTH_EAST}, {400, 6, std::nullopt}, {-1, 300, std::nullopt}, {800, 300, std::nullopt},
  };
  // For an 800×600 window the side bands are under 6 px (y 6 grips nothing), the corner zones
  // reach farther along each edge ((10, 2) is north-west), and points outside the window grip
  // nothing.
  for (const auto& c : cases) EXPECT_EQ(resize_edge_at(c.x, c.y, 800, 600), c.edge) << c.x << "," << c.y;
}

}  // namespace
}  // namespace korvane::shell

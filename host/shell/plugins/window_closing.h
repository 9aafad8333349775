// Closing the window when the window manager asks: the page first gets to write what it still
// holds (window.__KORVANE__.beforeClose, if it set one), for a few seconds at most.
#pragma once

#include <chrono>

typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _GCancellable GCancellable;

namespace korvane::shell {

class WindowClosing {
 public:
  static constexpr std::chrono::milliseconds kPageWait{3000};

  explicit WindowClosing(std::chrono::milliseconds page_wait = kPageWait) : page_wait_(page_wait) {}
  WindowClosing(const WindowClosing&) = delete;
  WindowClosing& operator=(const WindowClosing&) = delete;
  ~WindowClosing();

  void attach(GtkWindow* window, WebKitWebView* view);

 private:
  static int on_delete(void* window, void* event, void* self);
  void close_now();

  std::chrono::milliseconds page_wait_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  GCancellable* waiting_ = nullptr;  // set while the page's hook runs
  unsigned timer_ = 0;
};

}  // namespace korvane::shell

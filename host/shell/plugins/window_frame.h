// The frame work of the frameless window: resizing from its borders, and moving it from the
// page's title bar with the pointer press that started the drag.
#pragma once

#include <gdk/gdk.h>

#include <optional>

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkWidget GtkWidget;

namespace korvane::shell {

// The border (or corner) of a width x height window under the point, if the point lies within
// the grip band along the window's edges.
std::optional<GdkWindowEdge> resize_edge_at(double x, double y, int width, int height);

class WindowFrame {
 public:
  WindowFrame() = default;
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;
  ~WindowFrame();

  // `view` fills the window; its pointer events near the borders resize the window unless it is
  // maximised.
  void attach(GtkWindow* window, GtkWidget* view);

  // Hands the held primary-button press to the window manager, which moves the window until the
  // button is released. Nothing happens when no button is held any more.
  void begin_move();

 private:
  struct Press {
    guint button = 0;
    int x_root = 0;
    int y_root = 0;
    guint32 time = 0;
  };

  static gboolean on_press(GtkWidget* view, GdkEventButton* event, gpointer self);
  static gboolean on_release(GtkWidget* view, GdkEventButton* event, gpointer self);
  static gboolean on_motion(GtkWidget* view, GdkEventMotion* event, gpointer self);
  std::optional<GdkWindowEdge> edge_under(GtkWidget* view, double x, double y) const;
  void show_edge_cursor(GtkWidget* view, std::optional<GdkWindowEdge> edge);

  GtkWindow* window_ = nullptr;
  std::optional<Press> held_;
  bool edge_cursor_ = false;
  GdkCursor* page_cursor_ = nullptr;  // the page's cursor while the edge cursor shows
};

}  // namespace korvane::shell

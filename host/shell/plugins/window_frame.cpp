/*
 * Turns pointer events on the web view into window-manager resize and move drags for a window
 * without decorations. resize_edge_at classifies a point against a 5-pixel border band and a
 * 14-pixel corner reach, and edge_under adds the window's state. on_motion swaps the cursor while
 * the pointer is over the band, and on_press starts a resize there. Presses elsewhere are kept in
 * held_ until release, so a later begin_move can hand that same press to the window manager.
 */
#include "shell/plugins/window_frame.h"

#include <gtk/gtk.h>

namespace korvane::shell {
namespace {

// How far from the window's border the pointer grips it; corners grip a little wider.
constexpr double kGrip = 5;
constexpr double kCornerGrip = 14;

// Names from the CSS cursor set; "default" covers any edge value outside the eight cases.
const char* cursor_name(GdkWindowEdge edge) {
  switch (edge) {
    case GDK_WINDOW_EDGE_NORTH_WEST: return "nw-resize";
    case GDK_WINDOW_EDGE_NORTH: return "n-resize";
    case GDK_WINDOW_EDGE_NORTH_EAST: return "ne-resize";
    case GDK_WINDOW_EDGE_WEST: return "w-resize";
    case GDK_WINDOW_EDGE_EAST: return "e-resize";
    case GDK_WINDOW_EDGE_SOUTH_WEST: return "sw-resize";
    case GDK_WINDOW_EDGE_SOUTH: return "s-resize";
    case GDK_WINDOW_EDGE_SOUTH_EAST: return "se-resize";
  }
  return "default";
}

}  // namespace

std::optional<GdkWindowEdge> resize_edge_at(double x, double y, int width, int height) {
  // Points outside the view, negative ones included, are on no edge.
  if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
  // In an 800x600 view, (3, 10) is left and near_top, giving north-west; (3, 300) is left only,
  // giving west.
  const bool left = x < kGrip, right = x >= width - kGrip, top = y < kGrip, bottom = y >= height - kGrip;
  if (!left && !right && !top && !bottom) return std::nullopt;
  // The corner reach is wider than the band, so a point in the band within 14 pixels of a corner
  // picks the diagonal edge.
  const bool near_left = x < kCornerGrip, near_right = x >= width - kCornerGrip;
  const bool near_top = y < kCornerGrip, near_bottom = y >= height - kCornerGrip;
  if ((top && near_left) || (left && near_top)) return GDK_WINDOW_EDGE_NORTH_WEST;
  if ((top && near_right) || (right && near_top)) return GDK_WINDOW_EDGE_NORTH_EAST;
  if ((bottom && near_left) || (left && near_bottom)) return GDK_WINDOW_EDGE_SOUTH_WEST;
  if ((bottom && near_right) || (right && near_bottom)) return GDK_WINDOW_EDGE_SOUTH_EAST;
  if (top) return GDK_WINDOW_EDGE_NORTH;
  if (bottom) return GDK_WINDOW_EDGE_SOUTH;
  // Reached only when left or right holds, since top and bottom have already returned.
  return left ? GDK_WINDOW_EDGE_WEST : GDK_WINDOW_EDGE_EAST;
}

// Drops the page's cursor if one is still held while the edge cursor shows.
WindowFrame::~WindowFrame() { g_clear_object(&page_cursor_); }

void WindowFrame::attach(GtkWindow* window, GtkWidget* view) {
  window_ = window;
  // The view must deliver motion and button events for these handlers to fire at all.
  gtk_widget_add_events(view, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
  // Connected before the view's own handlers run, so a grip on the border never reaches the page.
  g_signal_connect(view, "button-press-event", G_CALLBACK(on_press), this);
  g_signal_connect(view, "button-release-event", G_CALLBACK(on_release), this);
  g_signal_connect(view, "motion-notify-event", G_CALLBACK(on_motion), this);
}

std::optional<GdkWindowEdge> WindowFrame::edge_under(GtkWidget* view, double x, double y) const {
  // A maximised or non-resizable window has no resize band, so the page gets every event.
  if (!window_ || gtk_window_is_maximized(window_) || !gtk_window_get_resizable(window_)) return std::nullopt;
  return resize_edge_at(x, y, gtk_widget_get_allocated_width(view), gtk_widget_get_allocated_height(view));
}

void WindowFrame::show_edge_cursor(GtkWidget* view, std::optional<GdkWindowEdge> edge) {
  GdkWindow* surface = gtk_widget_get_window(view);
  if (!surface) return;
  if (edge) {
    // The page sets its own cursors on the same surface; keep its cursor to give back.
    if (!edge_cursor_) {
      GdkCursor* current = gdk_window_get_cursor(surface);
      // Takes its own reference because the surface's cursor is replaced just below.
      page_cursor_ = current ? GDK_CURSOR(g_object_ref(current)) : nullptr;
      edge_cursor_ = true;
    }
    g_autoptr(GdkCursor) cursor = gdk_cursor_new_from_name(gdk_window_get_display(surface), cursor_name(*edge));
    gdk_window_set_cursor(surface, cursor);
  } else if (edge_cursor_) {
    // Restores the saved cursor, or the default when the page had none, then drops the extra
    // reference.
    gdk_window_set_cursor(surface, page_cursor_);
    g_clear_object(&page_cursor_);
    edge_cursor_ = false;
  }
}

gboolean WindowFrame::on_motion(GtkWidget* view, GdkEventMotion* event, gpointer data) {
  auto& self = *static_cast<WindowFrame*>(data);
  // While the primary button is down the edge cursor is withdrawn, leaving drags in the page
  // alone; returning true keeps motion over the band from reaching the page.
  const auto edge = (event->state & GDK_BUTTON1_MASK) ? std::nullopt : self.edge_under(view, event->x, event->y);
  self.show_edge_cursor(view, edge);
  return edge.has_value();
}

gboolean WindowFrame::on_press(GtkWidget* view, GdkEventButton* event, gpointer data) {
  auto& self = *static_cast<WindowFrame*>(data);
  // Double and triple clicks arrive as other event types and pass to the page, as do other
  // buttons.
  if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_PRIMARY) return FALSE;
  if (const auto edge = self.edge_under(view, event->x, event->y)) {
    // A press in the band starts a resize, so it cannot also start a move.
    self.held_.reset();
    gtk_window_begin_resize_drag(self.window_, *edge, static_cast<gint>(event->button), static_cast<gint>(event->x_root),
                                 static_cast<gint>(event->y_root), event->time);
    return TRUE;
  }
  // Kept for start_dragging; returning false lets the page see the press too, so its title bar can
  // ask for the move.
  self.held_ = Press{event->button, static_cast<int>(event->x_root), static_cast<int>(event->y_root), event->time};
  return FALSE;
}

gboolean WindowFrame::on_release(GtkWidget*, GdkEventButton* event, gpointer data) {
  auto& self = *static_cast<WindowFrame*>(data);
  // Once the button is up, begin_move does nothing.
  if (event->button == GDK_BUTTON_PRIMARY) self.held_.reset();
  return FALSE;
}

void WindowFrame::begin_move() {
  if (!window_ || !held_) return;
  // Copied and cleared before the drag, so one press starts at most one move.
  const Press press = *held_;
  held_.reset();
  gtk_window_begin_move_drag(window_, static_cast<gint>(press.button), press.x_root, press.y_root, press.time);
}

}  // namespace korvane::shell

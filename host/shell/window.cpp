/*
 * Builds the top-level window from the package's window configuration: title, role, default and
 * minimum size, decorations, an optional RGBA icon and the maximized state.
 */
#include "shell/window.h"

#include <gtk/gtk.h>

namespace korvane::shell {
namespace {

void set_icon(GtkWindow* window, const package::WindowConfig& config) {
  const int side = config.icon_side;
  // The icon is set only for a positive side and exactly side*side*4 RGBA bytes; a side of 32
  // needs 4096 bytes. Any other size leaves the default icon without an error.
  if (side <= 0 || config.icon_rgba.size() != static_cast<std::size_t>(side) * side * 4) return;
  GBytes* pixels = g_bytes_new(config.icon_rgba.data(), config.icon_rgba.size());
  // Alpha is present, 8 bits per channel, and each row is side*4 bytes wide.
  GdkPixbuf* icon = gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, TRUE, 8, side, side, side * 4);
  gtk_window_set_icon(window, icon);
  // The window holds its own reference to the pixbuf, so both local references can be released
  // here.
  g_object_unref(icon);
  g_bytes_unref(pixels);
}

}  // namespace

GtkWidget* create_main_window(const package::WindowConfig& config) {
  GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(widget);
  gtk_window_set_title(window, config.title.c_str());
  gtk_window_set_role(window, config.label.c_str());
  // The default size is also the size the window returns to when it is restored.
  gtk_window_set_default_size(window, config.width, config.height);
  GdkGeometry hints{};
  hints.min_width = config.min_width;
  hints.min_height = config.min_height;
  // Only the minimum-size hint is applied, and it applies to the window itself.
  gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_decorated(window, config.decorations);
  set_icon(window, config);
  if (config.maximized) gtk_window_maximize(window);
  return widget;
}

}  // namespace korvane::shell

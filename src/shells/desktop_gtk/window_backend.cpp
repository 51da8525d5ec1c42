/*
 * Asks GDK for X11 before a display opens, then answers later questions from the type of the
 * default display that was actually opened.
 */
#include "shells/desktop_gtk/window_backend.hpp"

#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdlib>

namespace lumora::shells::desktop_gtk {

void prefer_x11_backend() {
  // GDK tries the names in order: x11 first, then through * its other backends, so a session
  // without an X display can still open one.
  gdk_set_allowed_backends("x11,*");
}

bool window_positions_known() {
  GdkDisplay* display = gdk_display_get_default();
  // With no display open the answer is true; only a Wayland display makes it false.
  return !display || !GDK_IS_WAYLAND_DISPLAY(display);
}

bool x11_sees_every_window() {
  GdkDisplay* display = gdk_display_get_default();
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // An empty WAYLAND_DISPLAY counts as unset.
  return display && GDK_IS_X11_DISPLAY(display) && !(wayland && *wayland);
}

void report_window_backend() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return;
  const char* name = gdk_display_get_name(display);
  if (GDK_IS_X11_DISPLAY(display)) {
    g_message("Window system: X11 (display %s)", name);
  } else if (GDK_IS_WAYLAND_DISPLAY(display)) {
    g_message("Window system: Wayland (%s), without an X display", name);
    g_message(
        "The Wayland compositor decides where the display case appears; it may also let other windows "
        "cover it and show it in the taskbar and the window switcher");
  } else {
    g_message("Window system: %s (display %s)", G_OBJECT_TYPE_NAME(display), name);
  }
}

}  // namespace lumora::shells::desktop_gtk

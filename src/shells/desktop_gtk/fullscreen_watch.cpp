#include "shells/desktop_gtk/fullscreen_watch.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <vector>

#include "desktop/monitor_at_centre.hpp"

namespace lumora::shells::desktop_gtk {
namespace {

// A property of 32-bit items (windows, atoms), read whole; empty when the window or the property is gone:
// another program's window may close at any moment, so every request about it is made under a trap.
std::vector<unsigned long> read_items(GdkDisplay* display, unsigned long window, Atom property, Atom type) {
  Atom actual_type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  gdk_x11_display_error_trap_push(display);
  const int status = XGetWindowProperty(GDK_DISPLAY_XDISPLAY(display), window, property, 0, 1024, False, type,
                                        &actual_type, &format, &count, &remaining, &data);
  gdk_x11_display_error_trap_pop_ignored(display);
  std::vector<unsigned long> items;
  if (status != Success) return items;
  // Xlib hands 32-bit items as longs.
  if (data && actual_type == type && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  if (data) XFree(data);
  return items;
}

// The window's rectangle on the screen, in the X server's pixels.
std::optional<GdkRectangle> screen_rectangle(GdkDisplay* display, unsigned long window) {
  Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
  Window root = None;
  Window child = None;
  int x = 0;
  int y = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  gdk_x11_display_error_trap_push(display);
  const bool known = XGetGeometry(xdisplay, window, &root, &x, &y, &width, &height, &border, &depth) != 0 &&
                     XTranslateCoordinates(xdisplay, window, root, 0, 0, &x, &y, &child) != 0;
  gdk_x11_display_error_trap_pop_ignored(display);
  if (!known) return std::nullopt;
  return GdkRectangle{x, y, static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

FullscreenWatch::FullscreenWatch(GtkWindow* own, std::function<void(Front)> changed)
    : own_(own),
      changed_(std::move(changed)),
      display_(gtk_widget_get_display(GTK_WIDGET(own))),
      root_(gdk_x11_window_get_xid(gdk_screen_get_root_window(gtk_window_get_screen(own)))),
      active_atom_(gdk_x11_get_xatom_by_name_for_display(display_, "_NET_ACTIVE_WINDOW")),
      state_atom_(gdk_x11_get_xatom_by_name_for_display(display_, "_NET_WM_STATE")),
      fullscreen_atom_(gdk_x11_get_xatom_by_name_for_display(display_, "_NET_WM_STATE_FULLSCREEN")),
      minimised_atom_(gdk_x11_get_xatom_by_name_for_display(display_, "_NET_WM_STATE_HIDDEN")) {
  // Added to what the program already hears of the root window: GDK and the tray listen there too. A
  // filter for every window rather than one on a GDK window of the other program's: GDK would send a
  // foreign window it wraps a request to close when the wrapper is destroyed.
  Display* xdisplay = GDK_DISPLAY_XDISPLAY(display_);
  XWindowAttributes root_attributes{};
  XGetWindowAttributes(xdisplay, root_, &root_attributes);
  XSelectInput(xdisplay, root_, root_attributes.your_event_mask | PropertyChangeMask);
  gdk_window_add_filter(nullptr, on_event, this);
  configured_handler_ = g_signal_connect_after(own_, "configure-event", G_CALLBACK(on_own_configured), this);
  follow_active();
  front_ = reading();
}

FullscreenWatch::~FullscreenWatch() {
  gdk_window_remove_filter(nullptr, on_event, this);
  g_signal_handler_disconnect(own_, configured_handler_);
  follow(0);
}

unsigned long FullscreenWatch::own_window() const {
  GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(own_));
  return window ? gdk_x11_window_get_xid(window) : 0;
}

void FullscreenWatch::follow_active() {
  const auto active = read_items(display_, root_, active_atom_, XA_WINDOW);
  const unsigned long window = active.empty() ? 0 : active.front();
  // No window named leaves the last one followed: window managers (openbox) name none for a moment each
  // time the focus moves, and one that closed or was withdrawn is no longer viewable. The display case
  // itself active (the user showed it, or clicked it) leaves the window behind it in front as it was.
  if (window == 0 || window == own_window()) return;
  follow(window);
}

// The program's own windows are left as GDK set them up (it hears their properties already); another
// program's window gets the property events added to what this program heard of it before, and gets that
// back when it is no longer followed.
void FullscreenWatch::follow(unsigned long window) {
  if (window == followed_) return;
  Display* xdisplay = GDK_DISPLAY_XDISPLAY(display_);
  gdk_x11_display_error_trap_push(display_);
  if (followed_ && !gdk_x11_window_lookup_for_display(display_, followed_))
    XSelectInput(xdisplay, followed_, followed_mask_);
  followed_ = window;
  followed_mask_ = NoEventMask;
  if (window && !gdk_x11_window_lookup_for_display(display_, window)) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(xdisplay, window, &attributes)) followed_mask_ = attributes.your_event_mask;
    XSelectInput(xdisplay, window, followed_mask_ | PropertyChangeMask);
  }
  gdk_x11_display_error_trap_pop_ignored(display_);
}

bool FullscreenWatch::fullscreen(unsigned long window) const {
  XWindowAttributes attributes{};
  gdk_x11_display_error_trap_push(display_);
  const bool known = XGetWindowAttributes(GDK_DISPLAY_XDISPLAY(display_), window, &attributes) != 0;
  gdk_x11_display_error_trap_pop_ignored(display_);
  if (!known || attributes.map_state != IsViewable) return false;
  const auto states = read_items(display_, window, state_atom_, XA_ATOM);
  const auto has = [&states](Atom state) { return std::ranges::find(states, state) != states.end(); };
  return has(fullscreen_atom_) && !has(minimised_atom_);
}

// In GDK's pixels (the X server's divided by the scale), the monitors' as GDK tells them.
bool FullscreenWatch::on_own_monitor(unsigned long window) const {
  const auto rectangle = screen_rectangle(display_, window);
  if (!rectangle) return false;
  const int scale = gdk_window_get_scale_factor(gdk_screen_get_root_window(gtk_window_get_screen(own_)));
  std::vector<desktop::ScreenRect> monitors;
  for (int index = 0; index < gdk_display_get_n_monitors(display_); ++index) {
    GdkRectangle geometry;
    gdk_monitor_get_geometry(gdk_display_get_monitor(display_, index), &geometry);
    monitors.push_back({geometry.x, geometry.y, geometry.width, geometry.height});
  }
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  gtk_window_get_position(own_, &x, &y);
  gtk_window_get_size(own_, &width, &height);
  const auto theirs = desktop::monitor_at_centre(
      monitors,
      {rectangle->x / scale, rectangle->y / scale, rectangle->width / scale, rectangle->height / scale});
  return theirs && theirs == desktop::monitor_at_centre(monitors, {x, y, width, height});
}

FullscreenWatch::Front FullscreenWatch::reading() const {
  if (followed_ && fullscreen(followed_) && on_own_monitor(followed_)) return followed_;
  return std::nullopt;
}

void FullscreenWatch::read_front() {
  const Front front = reading();
  if (front == front_) return;
  front_ = front;
  changed_(front);
}

GdkFilterReturn FullscreenWatch::on_event(GdkXEvent* xevent, GdkEvent*, gpointer self) {
  auto& watch = *static_cast<FullscreenWatch*>(self);
  const auto* event = static_cast<const XEvent*>(xevent);
  if (event->type != PropertyNotify) return GDK_FILTER_CONTINUE;
  const XPropertyEvent& property = event->xproperty;
  if (property.window == watch.root_ && property.atom == watch.active_atom_) {
    watch.follow_active();
    watch.read_front();
  } else if (property.window == watch.followed_ && property.atom == watch.state_atom_) {
    watch.read_front();
  }
  return GDK_FILTER_CONTINUE;
}

gboolean FullscreenWatch::on_own_configured(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<FullscreenWatch*>(self)->read_front();
  return FALSE;
}

}  // namespace lumora::shells::desktop_gtk

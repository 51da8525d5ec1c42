// Which fullscreen window of another program stands in front of the display case, as the X server tells it:
// the root window's _NET_ACTIVE_WINDOW names the active window, whose _NET_WM_STATE says whether it is
// fullscreen (and not minimised). Both are heard as PropertyNotify events, never polled. Only where the X
// server sees every window: a Wayland compositor tells no client of other clients' windows, not even
// Xwayland, which then names no window active. Everything here runs on GTK's thread.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <optional>

#include "shells/common/fullscreen_hiding.hpp"
#include "shells/desktop_gtk/monitor_watch.hpp"

namespace lumora::shells::desktop_gtk {

class FullscreenWatch {
 public:
  using Front = std::optional<FullscreenHiding::WindowId>;

  // Watches for `own` (the display case), which never counts as the window in front, and compares the
  // monitors with its; `changed` hears each reading that differs from the last, the first being front().
  // Only where x11_sees_every_window().
  FullscreenWatch(GtkWindow* own, std::function<void(Front)> changed);
  ~FullscreenWatch();
  FullscreenWatch(const FullscreenWatch&) = delete;
  FullscreenWatch& operator=(const FullscreenWatch&) = delete;

  // The fullscreen window in front on the display case's monitor, or none.
  [[nodiscard]] Front front() const { return front_; }

 private:
  // Follows the active window now named on the root window.
  void follow_active();
  void follow(unsigned long window);
  [[nodiscard]] unsigned long own_window() const;
  // Shown, fullscreen and not minimised.
  [[nodiscard]] bool fullscreen(unsigned long window) const;
  [[nodiscard]] bool on_own_monitor(unsigned long window) const;
  [[nodiscard]] Front reading() const;
  // Tells `changed_` when the reading differs from the last.
  void read_front();

  static GdkFilterReturn on_event(GdkXEvent* xevent, GdkEvent* event, gpointer self);
  static gboolean on_own_configured(GtkWidget*, GdkEvent*, gpointer self);

  GtkWindow* own_;
  std::function<void(Front)> changed_;
  GdkDisplay* display_;
  unsigned long root_;
  unsigned long active_atom_;
  unsigned long state_atom_;
  unsigned long fullscreen_atom_;
  unsigned long minimised_atom_;
  unsigned long followed_ = 0;  // the window last named active, or none (0)
  long followed_mask_ = 0;      // what this program heard of it before it was followed
  Front front_;
  // The case moved to another monitor, or the monitors changed, may leave a fullscreen window or bring one.
  gulong configured_handler_ = 0;
  MonitorWatch monitors_{[this] { read_front(); }};
};

}  // namespace lumora::shells::desktop_gtk

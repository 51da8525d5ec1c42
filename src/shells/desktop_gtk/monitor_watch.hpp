// Tells when the desktop's monitors change: one plugged in or unplugged, or one's place, size or scale
// changed. GDK reports such a change as several signals (the monitor added or removed, then the screen's
// monitors changed); they are told as one, once GTK's loop is idle again and the new list can be read.
// Everything here runs on GTK's thread.
#pragma once

#include <gtk/gtk.h>

#include <functional>

namespace lumora::shells::desktop_gtk {

class MonitorWatch {
 public:
  // Watches the default display; without one nothing is told.
  explicit MonitorWatch(std::function<void()> changed);
  ~MonitorWatch();
  MonitorWatch(const MonitorWatch&) = delete;
  MonitorWatch& operator=(const MonitorWatch&) = delete;

 private:
  static void on_monitor(GdkDisplay* display, GdkMonitor* monitor, gpointer self);
  static void on_screen(GdkScreen* screen, gpointer self);
  static gboolean on_idle(gpointer self);
  void schedule();

  std::function<void()> changed_;
  GdkDisplay* display_ = nullptr;
  GdkScreen* screen_ = nullptr;
  gulong handlers_[3] = {};
  guint idle_source_ = 0;
};

}  // namespace lumora::shells::desktop_gtk

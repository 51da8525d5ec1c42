/*
 * Turns signals from the default display and its screen into single calls of changed_. Both
 * handlers go through schedule(), which queues an idle source unless one is waiting, and on_idle()
 * makes the call. Signals and source hold a bare pointer to the watch, so the destructor
 * disconnects them.
 */
#include "shells/desktop_gtk/monitor_watch.hpp"

namespace lumora::shells::desktop_gtk {

MonitorWatch::MonitorWatch(std::function<void()> changed) : changed_(std::move(changed)) {
  display_ = gdk_display_get_default();
  if (!display_) return;
  screen_ = gdk_display_get_default_screen(display_);
  handlers_[0] = g_signal_connect(display_, "monitor-added", G_CALLBACK(on_monitor), this);
  handlers_[1] = g_signal_connect(display_, "monitor-removed", G_CALLBACK(on_monitor), this);
  // A monitor's geometry or work area changing is told only here.
  if (screen_) handlers_[2] = g_signal_connect(screen_, "monitors-changed", G_CALLBACK(on_screen), this);
}

MonitorWatch::~MonitorWatch() {
  if (idle_source_) g_source_remove(idle_source_);
  if (handlers_[0]) g_signal_handler_disconnect(display_, handlers_[0]);
  if (handlers_[1]) g_signal_handler_disconnect(display_, handlers_[1]);
  if (handlers_[2]) g_signal_handler_disconnect(screen_, handlers_[2]);
}

void MonitorWatch::on_monitor(GdkDisplay*, GdkMonitor*, gpointer self) {
  static_cast<MonitorWatch*>(self)->schedule();
}

void MonitorWatch::on_screen(GdkScreen*, gpointer self) {
  static_cast<MonitorWatch*>(self)->schedule();
}

void MonitorWatch::schedule() {
  if (!idle_source_) idle_source_ = g_idle_add(on_idle, this);
}

gboolean MonitorWatch::on_idle(gpointer self) {
  auto* watch = static_cast<MonitorWatch*>(self);
  // Cleared before the callback, so a change signalled while changed_ runs queues another call,
  // and a later destructor does not remove a source that has already ended.
  watch->idle_source_ = 0;
  watch->changed_();
  return G_SOURCE_REMOVE;
}

}  // namespace lumora::shells::desktop_gtk

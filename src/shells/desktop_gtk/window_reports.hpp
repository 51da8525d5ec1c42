// What a GTK window tells its document without being asked: where the pointer is on the whole screen
// while a follow is asked (read about 30 times a second while it moves and 10 once it rests, only under
// X11, where the pointer's place is known outside the window, and only while the window is shown), and where
// the window moved (from its configure events, and read every frame while the user drags it, at most once a
// frame). Everything here runs on GTK's thread.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "shells/common/pointer_reports.hpp"

namespace lumora::shells::desktop_gtk {

// Where every window's reports go, by the window's label.
struct WindowReportSinks {
  std::function<void(const std::string& label, CssPoint pointer)> pointer_moved;
  std::function<void(const std::string& label, CssPoint position)> moved;
};

class WindowReports {
 public:
  // `window` must outlive this; its moves are reported when `reports_moves`.
  WindowReports(GtkWindow* window, std::string label, bool reports_moves, const WindowReportSinks& sinks);
  ~WindowReports();
  WindowReports(const WindowReports&) = delete;
  WindowReports& operator=(const WindowReports&) = delete;

  // Whether the pointer is told everywhere on the screen: false, and nothing told, without X11.
  [[nodiscard]] bool follow_pointer(bool on);
  // The window manager carries the window with the pointer from now on, until the primary button is
  // released: some (openbox) tell the window where it went only at the end.
  void watch_drag();

 private:
  // Reads the pointer while following and shown, and not otherwise.
  void poll_as_needed();
  // Reads it now and sets the next reading.
  void read_pointer();
  void report_position();

  static void on_mapping(GtkWidget* widget, gpointer self);
  static gboolean on_poll(gpointer self);
  static gboolean on_configure(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean on_frame(GtkWidget* widget, GdkFrameClock* clock, gpointer self);
  static gboolean on_drag_frame(gpointer self);

  GtkWidget* window_;
  std::string label_;
  const WindowReportSinks& sinks_;
  bool following_ = false;
  guint poll_source_ = 0;
  guint frame_callback_ = 0;
  guint drag_source_ = 0;
  bool reports_moves_;
  PointerFollow pointer_;
  ChangedPoint position_told_;
  gulong handlers_[3] = {};
};

}  // namespace lumora::shells::desktop_gtk

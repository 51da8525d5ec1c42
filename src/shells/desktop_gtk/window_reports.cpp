#include "shells/desktop_gtk/window_reports.hpp"

#include <gdk/gdkx.h>

#include "shells/desktop_gtk/window_backend.hpp"

namespace lumora::shells::desktop_gtk {
namespace {

// A frame's time at 60 frames a second.
constexpr guint kFrameMilliseconds = 16;

bool pointer_known_everywhere(GtkWidget* widget) {
  return GDK_IS_X11_DISPLAY(gtk_widget_get_display(widget));
}

// The top-left corner of the window's content on the screen, in logical pixels.
std::optional<CssPoint> origin_of(GtkWidget* widget) {
  GdkWindow* gdk_window = gtk_widget_get_window(widget);
  if (!gdk_window) return std::nullopt;
  int x = 0;
  int y = 0;
  gdk_window_get_origin(gdk_window, &x, &y);
  return CssPoint{static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

WindowReports::WindowReports(GtkWindow* window, std::string label, bool reports_moves,
                             const WindowReportSinks& sinks)
    : window_(GTK_WIDGET(window)),
      label_(std::move(label)),
      sinks_(sinks),
      reports_moves_(reports_moves && window_positions_known()) {
  handlers_[0] = g_signal_connect(window_, "map", G_CALLBACK(on_mapping), this);
  handlers_[1] = g_signal_connect(window_, "unmap", G_CALLBACK(on_mapping), this);
  // A Wayland compositor tells no window positions: a move there would report the same corner.
  if (reports_moves_)
    handlers_[2] = g_signal_connect(window_, "configure-event", G_CALLBACK(on_configure), this);
}

WindowReports::~WindowReports() {
  for (gulong handler : handlers_) {
    if (handler) g_signal_handler_disconnect(window_, handler);
  }
  if (poll_source_) g_source_remove(poll_source_);
  if (frame_callback_) gtk_widget_remove_tick_callback(window_, frame_callback_);
  if (drag_source_) g_source_remove(drag_source_);
}

bool WindowReports::follow_pointer(bool on) {
  if (!pointer_known_everywhere(window_)) return false;
  if (on && !following_) pointer_.restart();
  following_ = on;
  poll_as_needed();
  return true;
}

void WindowReports::watch_drag() {
  if (reports_moves_ && !drag_source_) drag_source_ = g_timeout_add(kFrameMilliseconds, on_drag_frame, this);
}

void WindowReports::poll_as_needed() {
  const bool wanted = following_ && gtk_widget_get_mapped(window_);
  if (wanted && !poll_source_) {
    read_pointer();
  } else if (!wanted && poll_source_) {
    g_source_remove(poll_source_);
    poll_source_ = 0;
  }
}

// The X server tells the pointer relative to the window in the same answer as its place, so a window
// moving meanwhile cannot mix an old origin with a new pointer; one round trip to it, and only a changed
// point wakes the document. Then the next reading is timed.
void WindowReports::read_pointer() {
  GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(window_));
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  GdkWindow* gdk_window = gtk_widget_get_window(window_);
  if (pointer && gdk_window) {
    CssPoint in_window;
    gdk_window_get_device_position_double(gdk_window, pointer, &in_window.x, &in_window.y, nullptr);
    if (auto told = pointer_.read(in_window)) sinks_.pointer_moved(label_, *told);
  }
  poll_source_ = g_timeout_add(static_cast<guint>(pointer_.next_reading().count()), on_poll, this);
}

void WindowReports::report_position() {
  if (auto origin = origin_of(window_); origin && position_told_.take(*origin)) sinks_.moved(label_, *origin);
}

// Shown again, the document is told the pointer's place at once, wherever it went meanwhile.
void WindowReports::on_mapping(GtkWidget*, gpointer self) {
  auto& reports = *static_cast<WindowReports*>(self);
  reports.pointer_.restart();
  reports.poll_as_needed();
}

gboolean WindowReports::on_poll(gpointer self) {
  static_cast<WindowReports*>(self)->read_pointer();
  return G_SOURCE_REMOVE;
}

// A drag brings a configure event for every step of the pointer: the position is read once the next frame
// begins, so the document hears of it at most once a frame.
gboolean WindowReports::on_configure(GtkWidget*, GdkEvent*, gpointer self) {
  auto& reports = *static_cast<WindowReports*>(self);
  if (!reports.frame_callback_)
    reports.frame_callback_ = gtk_widget_add_tick_callback(reports.window_, on_frame, self, nullptr);
  return FALSE;
}

gboolean WindowReports::on_drag_frame(gpointer self) {
  auto& reports = *static_cast<WindowReports*>(self);
  reports.report_position();
  GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(reports.window_));
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  GdkModifierType held{};
  if (pointer) gdk_device_get_state(pointer, gtk_widget_get_window(reports.window_), nullptr, &held);
  if (held & GDK_BUTTON1_MASK) return G_SOURCE_CONTINUE;
  reports.drag_source_ = 0;
  return G_SOURCE_REMOVE;
}

gboolean WindowReports::on_frame(GtkWidget*, GdkFrameClock*, gpointer self) {
  auto& reports = *static_cast<WindowReports*>(self);
  reports.frame_callback_ = 0;
  reports.report_position();
  return G_SOURCE_REMOVE;
}

}  // namespace lumora::shells::desktop_gtk

// Which of GTK's window systems the program talks to. The display case needs the desktop to let it place
// itself, stay above other windows and stay off the taskbar: X11 allows all three, while a Wayland
// compositor keeps them to itself. So X11 is preferred wherever an X display exists (Xwayland in most
// Wayland sessions); a GDK_BACKEND the user set still decides.
#pragma once

namespace lumora::shells::desktop_gtk {

// Before GTK opens its display.
void prefer_x11_backend();
// Whether the window system tells where windows are and lets them be placed: not on Wayland.
[[nodiscard]] bool window_positions_known();
// Whether the program talks X11 to a server that knows every window and key of the session: not Xwayland,
// which hears nothing of the Wayland windows beside it (none is named active while one has the focus, and
// their keys never reach it). Told by the session's WAYLAND_DISPLAY.
[[nodiscard]] bool x11_sees_every_window();
// After GTK has opened its display: says in the log which window system is in use and, on Wayland, what the
// compositor keeps from the display case.
void report_window_backend();

}  // namespace lumora::shells::desktop_gtk

// The windows of the program as the core sees them, whatever shell draws them (desktop windows or the
// browser shell's virtual ones). Positions and sizes are physical pixels unless a name says logical.
// Each shell runs these operations on its own event loop; callers may be on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/global_key.hpp"
#include "desktop/logical_rect.hpp"
#include "support/result.hpp"

namespace lumora::desktop {

struct PhysicalPosition {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const PhysicalPosition&) const = default;
};

struct PhysicalSize {
  uint32_t width = 0;
  uint32_t height = 0;
  bool operator==(const PhysicalSize&) const = default;
};

struct Monitor {
  PhysicalPosition position;
  PhysicalSize size;
  PhysicalPosition work_area_position;
  PhysicalSize work_area_size;
  double scale_factor = 1.0;
  // What the desktop calls it (the output's or the monitor's given name); empty when it gives none.
  std::string name;
};

// How a window is made: the fixed set of the program's windows is built from these.
struct WindowDefinition {
  std::string label;
  std::string path;  // the address inside the interface document, "/pet" or "/main"
  std::string title = "Lumora3D";
  double width = 0;  // logical pixels
  double height = 0;
  std::optional<double> min_width = std::nullopt;
  std::optional<double> min_height = std::nullopt;
  bool centered = false;
  bool resizable = true;
  bool decorations = true;
  bool transparent = false;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool shadow = true;
  // Tells its document its screen position each time it moves (display-window-moved), so what sways in
  // it can follow a drag.
  bool reports_moves = false;
};

class Window {
 public:
  virtual ~Window() = default;
  [[nodiscard]] virtual std::string label() const = 0;

  virtual Result<PhysicalPosition> outer_position() = 0;
  virtual Result<PhysicalSize> outer_size() = 0;
  virtual Result<bool> is_visible() = 0;
  virtual Result<bool> is_minimized() = 0;
  virtual Result<bool> is_maximized() = 0;
  virtual Result<bool> is_focused() = 0;
  virtual Result<bool> is_always_on_top() = 0;
  virtual Result<double> scale_factor() = 0;

  virtual Result<void> show() = 0;
  // The show a window's own document asks for as it starts. The first shows the window as show() does; one
  // after the document was loaded again (its web process crashed) leaves the window as it was, so that a
  // window the user hid, or one standing aside for a fullscreen window, is not brought back by it. Where
  // nothing but the user hides a window and documents are not loaded again, the two are one.
  virtual Result<void> show_at_start() { return show(); }
  virtual Result<void> hide() = 0;
  virtual Result<void> close() = 0;
  virtual Result<void> unminimize() = 0;
  virtual Result<void> set_focus() = 0;
  virtual Result<void> set_always_on_top(bool on_top) = 0;
  virtual Result<void> set_position(PhysicalPosition position) = 0;
  virtual Result<void> set_logical_position(double x, double y) = 0;
  virtual Result<void> set_logical_size(double width, double height) = 0;
  virtual Result<void> toggle_maximize() = 0;
  // Moves the window with the pointer until the button is released (a no-op where there is no pointer).
  virtual Result<void> start_dragging() = 0;
  // Where the window takes the mouse: inside the union of `region` only, or everywhere when there is
  // none. Presses, wheel turns and moves elsewhere reach whatever lies beneath the window.
  virtual Result<void> set_input_region(std::optional<std::vector<LogicalRect>> region) = 0;
  // While `on`, tells the window's document where the pointer is (pointer-moved) whenever it moves
  // while the window is shown, anywhere on the screen. False where the desktop keeps the pointer's place
  // outside the window to itself (Wayland) or there is no screen (the browser): nothing is told there.
  virtual Result<bool> follow_pointer(bool on) = 0;
  // While `on`, the window stands aside while another program's fullscreen window is active on its monitor
  // (a game, a video), and comes back when that ends if it was shown then; the user's own show and hide
  // win over this. False where the desktop tells nothing of other programs' windows (Wayland) or there is
  // no screen (the browser): nothing hides there.
  virtual Result<bool> hide_for_fullscreen(bool on) = 0;
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // nullptr when no window has that label.
  virtual std::shared_ptr<Window> window(std::string_view label) = 0;
  virtual std::vector<std::shared_ptr<Window>> windows() = 0;
  // The monitor that contains the screen point (0, 0).
  virtual std::optional<Monitor> primary_monitor() = 0;
  virtual std::vector<Monitor> monitors() = 0;
  virtual PhysicalPosition cursor_position() = 0;
  // False where the desktop keeps the windows' positions to itself (Wayland): a position read there is
  // not where the window stands, and moving a window asks for nothing.
  [[nodiscard]] virtual bool tells_window_positions() { return true; }
  // Holds `key` in place of the one held before (none: gives that back), so that each of its presses calls
  // `pressed` on the shell's event loop wherever the focus is. Tells `settled` what came of it, before
  // returning or, where the desktop asks the user, later; each call's answers are about that call's key.
  // Where the shell cannot hold keys (the browser) every key is unavailable.
  virtual void hold_global_key(std::optional<KeyCombination> key, std::function<void()> pressed,
                               std::function<void(GlobalKeyState)> settled) {
    (void)pressed;
    settled(key ? GlobalKeyState::unavailable : GlobalKeyState::off);
  }
  // Whether a window can tell when another program's fullscreen window is in front (hide_for_fullscreen).
  [[nodiscard]] virtual bool tells_fullscreen_windows() = 0;
  // The new window is hidden until it is shown.
  virtual Result<std::shared_ptr<Window>> create_window(const WindowDefinition& definition) = 0;
  // `prevent` is asked when the user asks to close the window; true keeps it open.
  virtual void on_close_requested(std::string_view label, std::function<bool()> prevent) = 0;
  // Ends the program with `code` once the event loop has closed every window.
  virtual void exit(int code) = 0;
};

}  // namespace lumora::desktop

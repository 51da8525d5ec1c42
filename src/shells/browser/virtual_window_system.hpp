// The browser shell's windows: virtual ones kept in memory, since the pages live in whatever browser
// opens them. Made hidden, as desktop windows are, their visibility, position, size and focus follow the
// start-up hook, the window commands and the framework operations the pages call exactly, and tests
// read and steer them through the shell's control endpoint.
#pragma once

#include <map>
#include <mutex>

#include "desktop/window_system.hpp"
#include "shells/common/pointer_reports.hpp"
#include "support/json.hpp"

namespace lumora::shells::browser {

class VirtualWindowSystem;

struct VirtualWindowState {
  desktop::PhysicalPosition position;
  desktop::PhysicalSize size;
  bool visible = false;
  bool minimized = false;
  bool maximized = false;
  bool focused = false;
  bool always_on_top = false;
  bool closed = false;
  bool reports_moves = false;
  // Where the window last said it takes the mouse; none: everywhere.
  std::optional<std::vector<desktop::LogicalRect>> input_region;
};

class VirtualWindow final : public desktop::Window {
 public:
  VirtualWindow(VirtualWindowSystem& system, std::string label) : system_(system), label_(std::move(label)) {}

  [[nodiscard]] std::string label() const override { return label_; }
  Result<desktop::PhysicalPosition> outer_position() override;
  Result<desktop::PhysicalSize> outer_size() override;
  Result<bool> is_visible() override;
  Result<bool> is_minimized() override;
  Result<bool> is_maximized() override;
  Result<bool> is_focused() override;
  Result<bool> is_always_on_top() override;
  Result<double> scale_factor() override;
  Result<void> toggle_maximize() override;
  Result<void> start_dragging() override;
  Result<void> set_input_region(std::optional<std::vector<desktop::LogicalRect>> region) override;
  Result<bool> follow_pointer(bool on) override;
  Result<bool> hide_for_fullscreen(bool on) override;
  Result<void> show() override;
  Result<void> hide() override;
  Result<void> close() override;
  Result<void> unminimize() override;
  Result<void> set_focus() override;
  Result<void> set_always_on_top(bool on_top) override;
  Result<void> set_position(desktop::PhysicalPosition position) override;
  Result<void> set_logical_position(double x, double y) override;
  Result<void> set_logical_size(double width, double height) override;

 private:
  // One field of this window's state, or the failure of a closed window.
  template <typename T>
  Result<T> field(T VirtualWindowState::*member);

  VirtualWindowSystem& system_;
  std::string label_;
};

class VirtualWindowSystem final : public desktop::WindowSystem {
 public:
  // One 1920 x 1080 primary monitor at scale 1 until `set_monitors` says otherwise.
  VirtualWindowSystem();

  std::shared_ptr<desktop::Window> window(std::string_view label) override;
  std::vector<std::shared_ptr<desktop::Window>> windows() override;
  std::optional<desktop::Monitor> primary_monitor() override;
  std::vector<desktop::Monitor> monitors() override;
  desktop::PhysicalPosition cursor_position() override { return {}; }
  // The pages' browser tells nothing of other programs' windows.
  bool tells_fullscreen_windows() override { return false; }
  Result<std::shared_ptr<desktop::Window>> create_window(
      const desktop::WindowDefinition& definition) override;
  void on_close_requested(std::string_view label, std::function<bool()> prevent) override;
  void exit(int code) override;

  // For the control endpoint: the monitors, every window's state, a user's close or minimize.
  void set_monitors(std::vector<desktop::Monitor> monitors);
  [[nodiscard]] Json state();
  void request_close(const std::string& label);
  void set_minimized(const std::string& label, bool minimized);
  // The exit code once `exit` was called.
  [[nodiscard]] std::optional<int> exit_code();
  // Called (once) when the program is to end.
  void on_exit(std::function<void(int)> handler);
  // Called, outside the lock, whenever a window comes into sight (shown and not minimized) or goes
  // out of it, so its page can stop drawing what nobody sees.
  void on_sight_changed(std::function<void(const std::string& label, bool in_sight)> handler);
  // Called, outside the lock, with the new position in logical pixels whenever a window whose definition
  // asks for it moves.
  void on_moved(std::function<void(const std::string& label, CssPoint position)> handler);
  // Called, outside the lock, after `set_monitors` changed the monitors.
  void on_monitors_changed(std::function<void()> handler);

 private:
  friend class VirtualWindow;
  // Runs `change` on a window's state under the lock; fails when the window has been closed.
  Result<void> update(const std::string& label, const std::function<void(VirtualWindowState&)>& change);
  Result<VirtualWindowState> read(const std::string& label);
  // With the lock held: an open window's state, or null.
  VirtualWindowState* open_locked(const std::string& label);
  [[nodiscard]] double scale_locked(const VirtualWindowState& window) const;

  std::mutex mutex_;
  std::vector<desktop::Monitor> monitors_;
  std::map<std::string, VirtualWindowState> states_;
  std::vector<std::string> order_;  // creation order
  std::map<std::string, std::function<bool()>> close_handlers_;
  std::optional<int> exit_code_;
  std::function<void(int)> exit_handler_;
  std::function<void(const std::string&, bool)> sight_handler_;
  std::function<void(const std::string&, CssPoint)> move_handler_;
  std::function<void()> monitors_handler_;
};

}  // namespace lumora::shells::browser

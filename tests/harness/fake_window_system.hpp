// An in-memory window system for tests of the start-up and the window commands: windows with state,
// one primary monitor, close handlers, and operations that can be made to fail.
#pragma once

#include <cmath>
#include <map>
#include <set>

#include "desktop/window_system.hpp"

namespace lumora::testing {

// Keeps desktop windows as plain in-memory state, so a test can set up a situation, run code
// against the window interfaces and read the outcome from public fields. The system owns the
// windows by label and hands them out as shared pointers; a window refers back to it for closing,
// focus and the full-screen answer. Window changes go through a lookup in `failures` first, so a
// refused operation leaves the state as it was. Nothing here locks, so use from several threads
// needs ordering by the test.
class FakeWindowSystem;

class FakeWindow final : public desktop::Window {
 public:
  // `system` is kept by reference and must outlive the window's use of it, even when a test still
  // holds the shared pointer. `scale` is copied, so changing the monitor later does not rescale an
  // existing window.
  FakeWindow(FakeWindowSystem& system, std::string label, double scale)
      : system_(system), label_(std::move(label)), scale_(scale) {}

  std::string label() const override { return label_; }
  Result<desktop::PhysicalPosition> outer_position() override {
    if (auto failed = failure("outer_position")) return fail(*failed);
    return position;
  }
  Result<desktop::PhysicalSize> outer_size() override {
    if (auto failed = failure("outer_size")) return fail(*failed);
    return size;
  }
  // Answers straight from the field: an entry for "is_visible" in `failures` has no effect, unlike
  // one for "is_minimized".
  Result<bool> is_visible() override { return visible; }
  Result<bool> is_minimized() override {
    if (auto failed = failure("is_minimized")) return fail(*failed);
    return minimized;
  }
  Result<bool> is_maximized() override { return maximized; }
  Result<bool> is_focused() override { return focused; }
  Result<bool> is_always_on_top() override { return always_on_top; }
  Result<double> scale_factor() override { return scale_; }
  Result<void> toggle_maximize() override {
    return apply("toggle_maximize", [&] { maximized = !maximized; });
  }
  Result<void> start_dragging() override {
    return apply("start_dragging", [] {});
  }
  Result<void> set_input_region(std::optional<std::vector<desktop::LogicalRect>> region) override {
    return apply("set_input_region", [&] { input_region = std::move(region); });
  }
  // The request is recorded even when the answer is false, so `following_pointer` shows what was
  // asked for, not whether the pointer can be told globally.
  Result<bool> follow_pointer(bool on) override {
    if (auto failed = failure("follow_pointer")) return fail(*failed);
    following_pointer = on;
    return tells_global_pointer;
  }
  Result<bool> hide_for_fullscreen(bool on) override;
  Result<void> show() override {
    return apply("show", [&] { visible = true; });
  }
  Result<void> hide() override {
    return apply("hide", [&] { visible = false; });
  }
  Result<void> close() override;
  Result<void> unminimize() override {
    return apply("unminimize", [&] { minimized = false; });
  }
  Result<void> set_focus() override;
  Result<void> set_always_on_top(bool on_top) override {
    return apply("set_always_on_top", [&] { always_on_top = on_top; });
  }
  Result<void> set_position(desktop::PhysicalPosition to) override {
    return apply("set_position", [&] { position = to; });
  }
  // Rounds to the nearest pixel, halves away from zero: at scale 1.5, x = 101 gives 151.5 and is
  // stored as 152, and x = -101 as -152.
  Result<void> set_logical_position(double x, double y) override {
    return apply("set_logical_position", [&] {
      position = {static_cast<int32_t>(std::lround(x * scale_)),
                  static_cast<int32_t>(std::lround(y * scale_))};
    });
  }
  Result<void> set_logical_size(double width, double height) override {
    return apply("set_logical_size", [&] {
      size = {static_cast<uint32_t>(std::lround(width * scale_)),
              static_cast<uint32_t>(std::lround(height * scale_))};
    });
  }

  // Operations named here fail with the given text.
  std::map<std::string, std::string> failures;
  desktop::PhysicalPosition position{};
  desktop::PhysicalSize size{};
  bool visible = true;
  bool minimized = false;
  bool maximized = false;
  bool focused = false;
  bool always_on_top = false;
  std::optional<std::vector<desktop::LogicalRect>> input_region;
  bool following_pointer = false;
  // What follow_pointer answers.
  bool tells_global_pointer = true;
  bool hiding_for_fullscreen = false;

 private:
  // The key must match the method's name exactly; a misspelt one is silently ignored. An entry is
  // not used up, so the operation keeps failing until the test erases it.
  std::optional<std::string> failure(const std::string& operation) const {
    auto found = failures.find(operation);
    return found == failures.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  // `change` runs only after the failure lookup, which is what keeps a failed operation free of
  // side effects.
  template <typename Change>
  Result<void> apply(const std::string& operation, Change change) {
    if (auto failed = failure(operation)) return fail(*failed);
    change();
    return {};
  }

  FakeWindowSystem& system_;
  std::string label_;
  double scale_;
};

class FakeWindowSystem final : public desktop::WindowSystem {
 public:
  std::shared_ptr<desktop::Window> window(std::string_view label) override { return fake(label); }
  std::vector<std::shared_ptr<desktop::Window>> windows() override {
    std::vector<std::shared_ptr<desktop::Window>> list;
    // The map is ordered by label, so the list comes out in label order and not in order of
    // creation.
    for (auto& [label, window] : windows_) list.push_back(window);
    return list;
  }
  std::optional<desktop::Monitor> primary_monitor() override { return monitor; }
  std::vector<desktop::Monitor> monitors() override {
    std::vector<desktop::Monitor> list = extra_monitors;
    // The primary monitor goes first; without one, only the extra monitors are listed.
    if (monitor) list.insert(list.begin(), *monitor);
    return list;
  }
  desktop::PhysicalPosition cursor_position() override { return cursor; }
  bool tells_window_positions() override { return positions_told; }
  bool tells_fullscreen_windows() override { return fullscreen_told; }
  Result<std::shared_ptr<desktop::Window>> create_window(
      const desktop::WindowDefinition& definition) override {
    created.push_back(definition);
    auto window = add(definition.label);
    // A FakeWindow starts visible, as `add` leaves it, but one created through the interface stays
    // hidden until show().
    window->visible = false;
    // The cast drops the fraction where set_logical_size rounds: a width of 335 at scale 1.25 is
    // 418.75, stored here as 418 but there as 419.
    window->size = {static_cast<uint32_t>(definition.width * scale()),
                    static_cast<uint32_t>(definition.height * scale())};
    return std::shared_ptr<desktop::Window>(window);
  }
  void on_close_requested(std::string_view label, std::function<bool()> prevent) override {
    // One handler per label: a later registration replaces the earlier one, and it stays
    // registered after its window is gone.
    close_handlers[std::string(label)] = std::move(prevent);
  }
  // Only records the code and returns, so the caller's code after exit() still runs in a test.
  void exit(int code) override { exit_code = code; }
  // Records the keys asked for and answers with `key_answer`, or keeps the answer for the test to give.
  void hold_global_key(std::optional<desktop::KeyCombination> key, std::function<void()> pressed,
                       std::function<void(desktop::GlobalKeyState)> settled) override {
    // The key and its callback are stored before `settled` is called, so a callback that looks at
    // them sees the new request.
    held_key = std::move(key);
    press_held_key = std::move(pressed);
    ++key_requests;
    // An empty key is a release: it settles as off at once, even when `key_answer` is empty, and
    // still counts in `key_requests`.
    if (!held_key) return settled(desktop::GlobalKeyState::off);
    if (key_answer) return settled(*key_answer);
    unanswered_keys.push_back(std::move(settled));
  }

  // A window as the shell made it at start.
  std::shared_ptr<FakeWindow> add(const std::string& label) {
    // Takes the scale of the primary monitor at this moment, so set `monitor` before adding
    // windows. Reusing a label replaces the listed window, while holders of the old pointer keep
    // the old object.
    auto window = std::make_shared<FakeWindow>(*this, label, scale());
    windows_[label] = window;
    return window;
  }
  std::shared_ptr<FakeWindow> fake(std::string_view label) {
    auto found = windows_.find(std::string(label));
    return found == windows_.end() ? nullptr : found->second;
  }
  // The user asks to close a window: a close handler may keep it.
  void request_close(const std::string& label) {
    auto handler = close_handlers.find(label);
    // A handler returning true keeps the window. With no handler, or one returning false, the
    // window is dropped.
    if (handler != close_handlers.end() && handler->second()) return;
    windows_.erase(label);
  }
  void remove(const std::string& label) { windows_.erase(label); }
  // Matches by address, so exactly the given window ends up focused among those listed. A null
  // pointer, or a window already removed, leaves every listed window unfocused.
  void focus_only(const FakeWindow* focused) {
    for (auto& [label, window] : windows_) window->focused = window.get() == focused;
  }
  double scale() const { return monitor ? monitor->scale_factor : 1.0; }

  // The work area is 40 pixels shorter than the monitor, so code that mixes up the two gets
  // different numbers. Resetting this stands for having no primary monitor, and scale() then falls
  // back to 1.0.
  std::optional<desktop::Monitor> monitor = desktop::Monitor{.position = {},
                                                             .size = {1920, 1080},
                                                             .work_area_position = {},
                                                             .work_area_size = {1920, 1040},
                                                             .scale_factor = 1.0,
                                                             .name = "DP-1"};
  std::vector<desktop::Monitor> extra_monitors;
  desktop::PhysicalPosition cursor{};
  bool positions_told = true;
  // What the windows' hide_for_fullscreen and tells_fullscreen_windows answer.
  bool fullscreen_told = true;
  std::map<std::string, std::function<bool()>> close_handlers;
  std::vector<desktop::WindowDefinition> created;
  std::optional<int> exit_code;
  std::optional<desktop::KeyCombination> held_key;
  // A test calls this to play the key press. Each request overwrites it, a release included, so it
  // may be empty after one.
  std::function<void()> press_held_key;
  int key_requests = 0;
  // What hold_global_key answers at once; none keeps the answers in `unanswered_keys`, oldest first.
  std::optional<desktop::GlobalKeyState> key_answer = desktop::GlobalKeyState::active;
  std::vector<std::function<void(desktop::GlobalKeyState)>> unanswered_keys;

 private:
  std::map<std::string, std::shared_ptr<FakeWindow>> windows_;
};

// Goes directly to removal without asking the close handler; use request_close to exercise that.
// The object lives on while someone else holds its shared pointer.
inline Result<void> FakeWindow::close() {
  return apply("close", [&] { system_.remove(label_); });
}
// Defined after FakeWindowSystem because it reads a member of it, which needs the complete type;
// close() and set_focus() are placed here for the same reason.
inline Result<bool> FakeWindow::hide_for_fullscreen(bool on) {
  if (auto failed = failure("hide_for_fullscreen")) return fail(*failed);
  hiding_for_fullscreen = on;
  return system_.fullscreen_told;
}
// Takes focus away from the other listed windows, but neither shows nor unminimizes this one.
inline Result<void> FakeWindow::set_focus() {
  return apply("set_focus", [&] { system_.focus_only(this); });
}

}  // namespace lumora::testing

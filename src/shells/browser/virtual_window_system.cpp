/*
 * Models a desktop's windows as a map of states by label, guarded by one mutex, with a monitor
 * list that decides scale and placement. A VirtualWindow is a light handle holding a label; its
 * calls look the state up again in the system, so several handles to one window agree. Most
 * changes go through update, which compares the state before and after and reports changes of
 * sight or position. Handlers are copied under the lock and called after it is released, because
 * the mutex is not recursive and a handler may call back into the system.
 */
#include "shells/browser/virtual_window_system.hpp"

#include <algorithm>
#include <cmath>

namespace lumora::shells::browser {
namespace {

constexpr const char* kClosed = "The window has been closed";

// Rounds to the nearest pixel, halves away from zero: 101 at scale 1.5 is 151.5 and becomes 152.
int32_t to_physical(double logical, double scale) {
  return static_cast<int32_t>(std::lround(logical * scale));
}

// The right and bottom edges are outside, so monitors side by side share no pixel: with 1920 wide
// at x 0, 1919 is inside and 1920 belongs to the neighbour. The sums are made in 64 bits so that a
// position near the int32 limit cannot overflow.
bool contains(const desktop::Monitor& monitor, int64_t x, int64_t y) {
  return x >= monitor.position.x && y >= monitor.position.y &&
         x < monitor.position.x + int64_t{monitor.size.width} &&
         y < monitor.position.y + int64_t{monitor.size.height};
}

// The monitor holding the screen's origin, as a desktop names its primary one.
const desktop::Monitor* primary_of(const std::vector<desktop::Monitor>& monitors) {
  auto found = std::ranges::find_if(monitors, [](const desktop::Monitor& m) { return contains(m, 0, 0); });
  return found == monitors.end() ? nullptr : &*found;
}

}  // namespace

// Reads a copy of the whole state and picks one member from it, so the lock is already released
// when the value is returned.
template <typename T>
Result<T> VirtualWindow::field(T VirtualWindowState::*member) {
  auto state = system_.read(label_);
  if (!state) return fail(state.error());
  return (*state).*member;
}

Result<desktop::PhysicalPosition> VirtualWindow::outer_position() {
  return field(&VirtualWindowState::position);
}
Result<desktop::PhysicalSize> VirtualWindow::outer_size() {
  return field(&VirtualWindowState::size);
}
Result<bool> VirtualWindow::is_visible() {
  return field(&VirtualWindowState::visible);
}
Result<bool> VirtualWindow::is_minimized() {
  return field(&VirtualWindowState::minimized);
}
Result<bool> VirtualWindow::is_maximized() {
  return field(&VirtualWindowState::maximized);
}
Result<bool> VirtualWindow::is_focused() {
  return field(&VirtualWindowState::focused);
}
Result<bool> VirtualWindow::is_always_on_top() {
  return field(&VirtualWindowState::always_on_top);
}
Result<double> VirtualWindow::scale_factor() {
  // Locked here rather than through read, because the state and the monitor list have to be seen
  // together while the scale is worked out.
  std::lock_guard lock(system_.mutex_);
  const auto* state = system_.open_locked(label_);
  if (!state) return fail(kClosed);
  return system_.scale_locked(*state);
}
Result<void> VirtualWindow::toggle_maximize() {
  return system_.update(label_, [](VirtualWindowState& s) { s.maximized = !s.maximized; });
}
// A page in a browser tab has no window for the pointer to carry; the page moves it itself instead.
Result<void> VirtualWindow::start_dragging() {
  // The closed window is reported first, so a caller can tell it from the refusal below, which an
  // open window gets too.
  if (auto state = system_.read(label_); !state) return fail(state.error());
  return fail("A virtual window cannot follow the pointer by itself");
}
Result<void> VirtualWindow::set_input_region(std::optional<std::vector<desktop::LogicalRect>> region) {
  // Moving out of the captured region is fine because update runs the change at most once, before
  // it returns.
  return system_.update(label_, [&region](VirtualWindowState& s) { s.input_region = std::move(region); });
}
Result<void> VirtualWindow::show() {
  return system_.update(label_, [](VirtualWindowState& s) { s.visible = true; });
}
Result<void> VirtualWindow::hide() {
  return system_.update(label_, [](VirtualWindowState& s) { s.visible = false; });
}
// Closes without asking the handler given to on_close_requested; that question belongs to
// request_close. The state stays in the map, marked closed.
Result<void> VirtualWindow::close() {
  return system_.update(label_, [](VirtualWindowState& s) { s.closed = true; });
}
Result<void> VirtualWindow::unminimize() {
  return system_.update(label_, [](VirtualWindowState& s) { s.minimized = false; });
}
Result<void> VirtualWindow::set_focus() {
  // This first step also finds out whether the window is open, so a closed one does not take the
  // focus from the others. It must finish before the lock below, since update takes the same
  // mutex.
  auto focused = system_.update(label_, [](VirtualWindowState& s) { s.focused = true; });
  if (!focused) return focused;
  std::lock_guard lock(system_.mutex_);
  // One pass leaves at most one window focused.
  for (auto& [label, state] : system_.states_) state.focused = label == label_;
  return {};
}
Result<void> VirtualWindow::set_always_on_top(bool on_top) {
  return system_.update(label_, [on_top](VirtualWindowState& s) { s.always_on_top = on_top; });
}
// A page has no pointer of the whole screen: it follows its own pointer events.
Result<bool> VirtualWindow::follow_pointer(bool) {
  if (auto state = system_.read(label_); !state) return fail(state.error());
  return false;
}
Result<bool> VirtualWindow::hide_for_fullscreen(bool) {
  if (auto state = system_.read(label_); !state) return fail(state.error());
  return false;
}
Result<void> VirtualWindow::set_position(desktop::PhysicalPosition position) {
  return system_.update(label_, [position](VirtualWindowState& s) { s.position = position; });
}
Result<void> VirtualWindow::set_logical_position(double x, double y) {
  // The scale is that of the monitor the window is on before the move, even if the target lies on
  // another: x 100 from a monitor at 1.5 gives 150. The change runs under update's lock, as
  // scale_locked requires.
  return system_.update(label_, [this, x, y](VirtualWindowState& s) {
    const double scale = system_.scale_locked(s);
    s.position = {to_physical(x, scale), to_physical(y, scale)};
  });
}
Result<void> VirtualWindow::set_logical_size(double width, double height) {
  // Works on the state directly: a new size changes neither sight nor position, so update would
  // have nothing to report.
  std::lock_guard lock(system_.mutex_);
  auto* state = system_.open_locked(label_);
  if (!state) return fail(kClosed);
  const double scale = system_.scale_locked(*state);
  state->size = {static_cast<uint32_t>(to_physical(width, scale)),
                 static_cast<uint32_t>(to_physical(height, scale))};
  return {};
}

VirtualWindowSystem::VirtualWindowSystem()
    : monitors_{desktop::Monitor{.position = {},
                                 .size = {1920, 1080},
                                 .work_area_position = {},
                                 .work_area_size = {1920, 1040},
                                 .scale_factor = 1.0,
                                 // Unnamed: the interface names it in the user's language.
                                 .name = {}}} {}

// A label that was never created and a closed window both give null, so callers report the two
// alike. The pointer is to be used while the lock is still held.
VirtualWindowState* VirtualWindowSystem::open_locked(const std::string& label) {
  auto found = states_.find(label);
  return found == states_.end() || found->second.closed ? nullptr : &found->second;
}

Result<void> VirtualWindowSystem::update(const std::string& label,
                                         const std::function<void(VirtualWindowState&)>& change) {
  // Sight depends on both flags, so showing a minimized window reports nothing until it is
  // unminimized.
  const auto in_sight = [](const VirtualWindowState& s) { return s.visible && !s.minimized; };
  std::function<void(const std::string&, bool)> handler;
  std::function<void(const std::string&, CssPoint)> move_handler;
  bool now_in_sight = false;
  CssPoint position;
  {
    std::lock_guard lock(mutex_);
    auto* state = open_locked(label);
    if (!state) return fail(kClosed);
    const bool was_in_sight = in_sight(*state);
    const auto was_at = state->position;
    change(*state);
    now_in_sight = in_sight(*state);
    // An empty handler means nothing to report. It is filled here, under the lock, and called once
    // the block has ended.
    if (now_in_sight != was_in_sight) handler = sight_handler_;
    if (state->reports_moves && state->position != was_at) {
      move_handler = move_handler_;
      const double scale = scale_locked(*state);
      // Physical to logical, with the scale at the new position: 300, 150 on a monitor at 1.5 is
      // reported as 200, 100.
      position = {state->position.x / scale, state->position.y / scale};
    }
  }
  if (handler) handler(label, now_in_sight);
  if (move_handler) move_handler(label, position);
  return {};
}

void VirtualWindowSystem::on_moved(std::function<void(const std::string& label, CssPoint position)> handler) {
  std::lock_guard lock(mutex_);
  move_handler_ = std::move(handler);
}

void VirtualWindowSystem::on_sight_changed(
    std::function<void(const std::string& label, bool in_sight)> handler) {
  std::lock_guard lock(mutex_);
  sight_handler_ = std::move(handler);
}

Result<VirtualWindowState> VirtualWindowSystem::read(const std::string& label) {
  std::lock_guard lock(mutex_);
  auto* state = open_locked(label);
  if (!state) return fail(kClosed);
  return *state;
}

// A window takes the scale of the monitor under its centre, as a desktop draws it there; off every
// monitor, the primary one's.
double VirtualWindowSystem::scale_locked(const VirtualWindowState& window) const {
  // A window at x 1700 and 600 wide has its centre at 2000, so it takes the scale of the monitor
  // to the right of a 1920 wide one. Without a monitor there or at the origin, the scale is 1.
  const int64_t x = window.position.x + int64_t{window.size.width} / 2;
  const int64_t y = window.position.y + int64_t{window.size.height} / 2;
  auto found = std::ranges::find_if(monitors_, [&](const desktop::Monitor& m) { return contains(m, x, y); });
  if (found != monitors_.end()) return found->scale_factor;
  const auto* primary = primary_of(monitors_);
  return primary ? primary->scale_factor : 1.0;
}

std::shared_ptr<desktop::Window> VirtualWindowSystem::window(std::string_view label) {
  std::lock_guard lock(mutex_);
  auto found = states_.find(std::string(label));
  if (found == states_.end() || found->second.closed) return nullptr;
  // Each call makes a new handle that refers to this system, so the system must outlive its
  // handles.
  return std::make_shared<VirtualWindow>(*this, found->first);
}

std::vector<std::shared_ptr<desktop::Window>> VirtualWindowSystem::windows() {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<desktop::Window>> list;
  for (const auto& label : order_) {
    if (!states_.at(label).closed) list.push_back(std::make_shared<VirtualWindow>(*this, label));
  }
  return list;
}

std::optional<desktop::Monitor> VirtualWindowSystem::primary_monitor() {
  std::lock_guard lock(mutex_);
  const auto* primary = primary_of(monitors_);
  return primary ? std::optional(*primary) : std::nullopt;
}

std::vector<desktop::Monitor> VirtualWindowSystem::monitors() {
  std::lock_guard lock(mutex_);
  return monitors_;
}

Result<std::shared_ptr<desktop::Window>> VirtualWindowSystem::create_window(
    const desktop::WindowDefinition& definition) {
  {
    std::lock_guard lock(mutex_);
    const auto* primary = primary_of(monitors_);
    // The window has no place yet, so its size uses the primary monitor's scale: 800 x 600 at 1.5
    // becomes 1200 x 900 physical pixels.
    const double scale = primary ? primary->scale_factor : 1.0;
    VirtualWindowState state;
    state.size = {static_cast<uint32_t>(to_physical(definition.width, scale)),
                  static_cast<uint32_t>(to_physical(definition.height, scale))};
    state.always_on_top = definition.always_on_top;
    state.reports_moves = definition.reports_moves;
    if (definition.centered && !monitors_.empty()) {
      // Subtracted as signed 64-bit numbers, so a window larger than the monitor gets a negative
      // position instead of wrapping: (1920 - 2400) / 2 is -240.
      state.position = {
          static_cast<int32_t>((static_cast<int64_t>(monitors_.front().size.width) - state.size.width) / 2),
          static_cast<int32_t>((static_cast<int64_t>(monitors_.front().size.height) - state.size.height) /
                               2)};
    }
    // Creating under a known label replaces the whole state, which is how a closed window's label
    // comes into use again. The label keeps its old place in the order and is not listed twice.
    states_[definition.label] = state;
    if (std::ranges::find(order_, definition.label) == order_.end()) order_.push_back(definition.label);
  }
  // window takes the mutex itself, so the block above has to end first.
  return window(definition.label);
}

void VirtualWindowSystem::on_close_requested(std::string_view label, std::function<bool()> prevent) {
  std::lock_guard lock(mutex_);
  close_handlers_[std::string(label)] = std::move(prevent);
}

void VirtualWindowSystem::exit(int code) {
  std::function<void(int)> handler;
  {
    std::lock_guard lock(mutex_);
    // The first exit wins: a later call changes neither the code nor runs the handler again.
    if (exit_code_) return;
    exit_code_ = code;
    handler = exit_handler_;
  }
  if (handler) handler(code);
}

void VirtualWindowSystem::on_exit(std::function<void(int)> handler) {
  std::lock_guard lock(mutex_);
  exit_handler_ = std::move(handler);
}

void VirtualWindowSystem::set_monitors(std::vector<desktop::Monitor> monitors) {
  std::function<void()> handler;
  {
    std::lock_guard lock(mutex_);
    monitors_ = std::move(monitors);
    handler = monitors_handler_;
  }
  // The new monitors are in place and the lock is free, so the handler can ask for them.
  if (handler) handler();
}

void VirtualWindowSystem::on_monitors_changed(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  monitors_handler_ = std::move(handler);
}

Json VirtualWindowSystem::state() {
  std::lock_guard lock(mutex_);
  Json windows = Json::object();
  for (const auto& label : order_) {
    // at finds an entry for each label, because create_window fills the map and the order together
    // and closing removes from neither.
    const auto& s = states_.at(label);
    if (s.closed) continue;
    windows[label] = {{"visible", s.visible},
                      {"minimized", s.minimized},
                      {"focused", s.focused},
                      {"alwaysOnTop", s.always_on_top},
                      {"position", {{"x", s.position.x}, {"y", s.position.y}}},
                      {"size", {{"width", s.size.width}, {"height", s.size.height}}},
                      // null for the whole window
                      {"inputRegion", s.input_region ? Json(*s.input_region) : Json(nullptr)}};
  }
  return windows;
}

void VirtualWindowSystem::request_close(const std::string& label) {
  std::function<bool()> handler;
  {
    std::lock_guard lock(mutex_);
    if (auto found = close_handlers_.find(label); found != close_handlers_.end()) handler = found->second;
  }
  // Outside the lock: the handler works on the windows itself.
  if (handler && handler()) return;
  std::lock_guard lock(mutex_);
  // Looked up afresh, since the handler ran without the lock and may have changed the windows.
  // Closing a window it already closed changes nothing.
  if (auto found = states_.find(label); found != states_.end()) found->second.closed = true;
}

// Goes through update so that the page hears of the change of sight. The result is dropped: for an
// unknown or closed label this does nothing.
void VirtualWindowSystem::set_minimized(const std::string& label, bool minimized) {
  (void)update(label, [minimized](VirtualWindowState& s) { s.minimized = minimized; });
}

std::optional<int> VirtualWindowSystem::exit_code() {
  std::lock_guard lock(mutex_);
  return exit_code_;
}

}  // namespace lumora::shells::browser

/*
 * Answers the window, monitor, dialog and opener calls that documents make by name. One table ties
 * each name to a handler and a mode, and it is built once and shared. A typical handler reads its
 * arguments, looks up the calling window if it needs one, then works through the context's
 * WindowSystem or DesktopServices and answers with JSON. An unreadable argument or a missing
 * window ends the call with an error before anything is changed. The handlers keep nothing between
 * calls; what they work on comes from the arguments and the context.
 */
#include "shells/common/framework_operations.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "desktop/monitor_at_centre.hpp"
#include "support/ascii_text.hpp"

namespace lumora::shells {
namespace {

using runtime::ArgReader;
using runtime::Mode;

// Shared by window.state, cursor.position and both positions of a monitor, so renaming a key here
// changes all of those answers at once.
Json position_json(desktop::PhysicalPosition p) {
  return {{"x", p.x}, {"y", p.y}};
}
Json size_json(desktop::PhysicalSize s) {
  return {{"width", s.width}, {"height", s.height}};
}

// No monitor becomes JSON null rather than an error, which is how monitor.primary and
// monitor.current answer when there is no primary monitor.
Json monitor_json(const std::optional<desktop::Monitor>& monitor) {
  if (!monitor) return nullptr;
  return {{"position", position_json(monitor->position)},
          {"size", size_json(monitor->size)},
          {"workArea",
           {{"position", position_json(monitor->work_area_position)},
            {"size", size_json(monitor->work_area_size)}}},
          {"scaleFactor", monitor->scale_factor},
          {"name", monitor->name}};
}

// The left and top edges belong to the monitor, the right and bottom ones do not, so a point on a
// shared edge has one owner. With a monitor at x 0 and 1920 wide, 1919.5 is inside and 1920 falls
// to the neighbour that starts there. The sums are made in double, so a large position plus a size
// cannot wrap.
bool contains(const desktop::Monitor& monitor, double x, double y) {
  return x >= monitor.position.x && y >= monitor.position.y &&
         x < monitor.position.x + double(monitor.size.width) &&
         y < monitor.position.y + double(monitor.size.height);
}

// The scheme of an address, lower-cased, or empty when it has none.
std::string scheme_of(std::string_view url) {
  const auto colon = url.find(':');
  // A colon in first place leaves no scheme before it, so ":80" gives empty, just as an address
  // without a colon does.
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    c = ascii_lower(c);
  }
  return scheme;
}

// Reads the two numbers that every point and size operation takes, such as `x` and `y`.
Result<std::pair<double, double>> number_pair(const ArgReader& args, std::string_view first,
                                              std::string_view second) {
  // The values are read in order and the first failure is returned, so a call with two bad numbers
  // reports only the first.
  auto a = args.required<double>(first);
  if (!a) return fail(a.error());
  auto b = args.required<double>(second);
  if (!b) return fail(b.error());
  return std::pair{*a, *b};
}

// A physical pixel coordinate: the whole pixels of `value`.
Result<int32_t> physical_coordinate(double value) {
  // Truncation goes toward zero, so -3.7 becomes -3, and it comes before the range check, so
  // 2147483647.5 still passes as 2147483647. Both int32 limits are exact in a double, which keeps
  // the comparison exact; casting a value beyond them would be undefined.
  const double whole = std::trunc(value);
  if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) {
    return fail("Window position out of range: " + Json(value).dump());
  }
  return static_cast<int32_t>(whole);
}

// The label comes from the invocation and not from a named argument, so an operation built on this
// acts on the window that called. A label without a window becomes an error here, so callers may
// dereference the pointer they get. Holding it shared keeps the window object alive until the
// operation ends.
Result<std::shared_ptr<desktop::Window>> calling_window(const ArgReader& args, FrameworkContext& context) {
  auto window = context.windows.window(args.window());
  if (!window) return fail("Window not found: " + args.window());
  return window;
}

Result<Json> app_version(const ArgReader&, FrameworkContext& context) {
  return context.version;
}

Result<Json> window_list(const ArgReader&, FrameworkContext& context) {
  Json labels = Json::array();
  for (const auto& window : context.windows.windows()) labels.push_back(window->label());
  return labels;
}

Result<Json> monitor_primary(const ArgReader&, FrameworkContext& context) {
  return monitor_json(context.windows.primary_monitor());
}

Result<Json> monitor_available(const ArgReader&, FrameworkContext& context) {
  Json list = Json::array();
  for (const auto& monitor : context.windows.monitors()) list.push_back(monitor_json(monitor));
  return list;
}

// The first monitor that contains the point wins, which matters when monitors overlap, as mirrored
// ones do. A point outside them all is answered with null, not an error.
Result<Json> monitor_from_point(const ArgReader& args, FrameworkContext& context) {
  auto point = number_pair(args, "x", "y");
  if (!point) return fail(point.error());
  for (const auto& monitor : context.windows.monitors()) {
    if (contains(monitor, point->first, point->second)) return monitor_json(monitor);
  }
  return nullptr;
}

Result<Json> monitor_current(const ArgReader& args, FrameworkContext& context) {
  auto window = calling_window(args, context);
  if (!window) return fail(window.error());
  auto position = (*window)->outer_position();
  if (!position) return fail(position.error());
  auto size = (*window)->outer_size();
  if (!size) return fail(size.error());
  // The list is fetched once and kept, because the index found below must refer to the same
  // monitors in the same order as `screens`.
  const auto monitors = context.windows.monitors();
  std::vector<desktop::ScreenRect> screens;
  for (const auto& monitor : monitors)
    screens.push_back({monitor.position.x, monitor.position.y, monitor.size.width, monitor.size.height});
  if (auto found = desktop::monitor_at_centre(screens, {position->x, position->y, size->width, size->height}))
    return monitor_json(monitors[*found]);
  // No monitor was matched to the window's rectangle, so the primary one stands in.
  return monitor_json(context.windows.primary_monitor());
}

Result<Json> cursor_position(const ArgReader&, FrameworkContext& context) {
  return position_json(context.windows.cursor_position());
}

// Each option has three outcomes: unreadable fails the call before a dialog opens, absent takes
// the default below, and present is used. With no arguments at all this asks for a single file,
// with no filters and an empty title.
Result<Json> dialog_open(const ArgReader& args, FrameworkContext& context) {
  auto filters = args.optional<std::vector<desktop::FileFilter>>("filters");
  if (!filters) return fail(filters.error());
  auto multiple = args.optional<bool>("multiple");
  if (!multiple) return fail(multiple.error());
  auto directory = args.optional<bool>("directory");
  if (!directory) return fail(directory.error());
  auto title = args.optional<std::string>("title");
  if (!title) return fail(title.error());
  return context.services.open_dialog({.filters = filters->value_or(std::vector<desktop::FileFilter>{}),
                                       .multiple = multiple->value_or(false),
                                       .directory = directory->value_or(false),
                                       .title = title->value_or("")});
}

// Arguments are treated as in dialog_open; an absent `defaultPath` or `title` goes on as empty
// text.
Result<Json> dialog_save(const ArgReader& args, FrameworkContext& context) {
  auto filters = args.optional<std::vector<desktop::FileFilter>>("filters");
  if (!filters) return fail(filters.error());
  auto default_path = args.optional<std::string>("defaultPath");
  if (!default_path) return fail(default_path.error());
  auto title = args.optional<std::string>("title");
  if (!title) return fail(title.error());
  return context.services.save_dialog({.filters = filters->value_or(std::vector<desktop::FileFilter>{}),
                                       .default_path = default_path->value_or(""),
                                       .title = title->value_or("")});
}

// The scheme is checked against a fixed list before the address reaches the desktop's opener. The
// shell's handling of clicked links runs through this operation too, so a change to the list
// applies to both. An address without a scheme gives an empty one, which is not in the list and is
// refused.
Result<Json> opener_open_url(const ArgReader& args, FrameworkContext& context) {
  auto url = args.required<std::string>("url");
  if (!url) return fail(url.error());
  static constexpr std::array<std::string_view, 4> kAllowed = {"http", "https", "mailto", "tel"};
  if (std::ranges::find(kAllowed, scheme_of(*url)) == kAllowed.end())
    return fail("Opening this address is not allowed: " + *url);
  return null_unless_failed(context.services.open_url(*url));
}

Result<Json> window_state(const ArgReader& args, FrameworkContext& context) {
  auto found = calling_window(args, context);
  if (!found) return fail(found.error());
  desktop::Window& window = **found;
  auto position = window.outer_position();
  if (!position) return fail(position.error());
  auto size = window.outer_size();
  if (!size) return fail(size.error());
  auto scale = window.scale_factor();
  if (!scale) return fail(scale.error());
  return Json{{"label", window.label()},
              {"position", position_json(*position)},
              {"size", size_json(*size)},
              {"scaleFactor", *scale},
              {"visible", window.is_visible().value_or(false)},
              {"minimized", window.is_minimized().value_or(false)},
              {"maximized", window.is_maximized().value_or(false)},
              {"focused", window.is_focused().value_or(false)},
              {"alwaysOnTop", window.is_always_on_top().value_or(false)}};
}

// An operation that only asks the calling window to do something.
FrameworkRegistry::Handler window_action(Result<void> (desktop::Window::*act)()) {
  // The member pointer is captured by value because the handler stays in the table long after
  // window_action has returned.
  return [act](const ArgReader& args, FrameworkContext& context) -> Result<Json> {
    auto window = calling_window(args, context);
    if (!window) return fail(window.error());
    return null_unless_failed(((**window).*act)());
  };
}

Result<Json> window_set_always_on_top(const ArgReader& args, FrameworkContext& context) {
  auto value = args.required<bool>("value");
  if (!value) return fail(value.error());
  auto window = calling_window(args, context);
  if (!window) return fail(window.error());
  return null_unless_failed((*window)->set_always_on_top(*value));
}

// The most rectangles an input region may have: a coverage mask of a large window at its grid has a few
// hundred; far more would only make the window system's work heavy.
constexpr size_t kMaxRegionRects = 4096;
// No window is wider or taller than this many logical pixels.
constexpr double kMaxRegionExtent = 1 << 20;

// Offsets may be negative, sizes may be zero but not negative: x -10 with width 0 passes, width -1
// does not. Each member is bounded by itself at 1048576, so a rectangle's far edge may reach twice
// that.
bool plausible(const desktop::LogicalRect& rect) {
  const auto within = [](double v) { return v >= -kMaxRegionExtent && v <= kMaxRegionExtent; };
  return within(rect.x) && within(rect.y) && rect.width >= 0 && rect.height >= 0 &&
         rect.width <= kMaxRegionExtent && rect.height <= kMaxRegionExtent;
}

// `rects` absent or null gives the window the whole of the mouse back.
Result<Json> window_set_input_region(const ArgReader& args, FrameworkContext& context) {
  auto rects = args.optional<std::vector<desktop::LogicalRect>>("rects");
  if (!rects) return fail(rects.error());
  // Absent rectangles skip the checks and go on as an empty optional, which differs from a list
  // that is present but has no rectangles. The count is checked first, so an overlong list is
  // refused without walking it.
  if (const auto& region = *rects) {
    if (region->size() > kMaxRegionRects) {
      return fail("An input region has at most " + std::to_string(kMaxRegionRects) + " rectangles, not " +
                  std::to_string(region->size()));
    }
    // One rectangle out of range refuses the whole region, so the window never gets part of it.
    for (const auto& rect : *region) {
      if (!plausible(rect)) return fail("Input region rectangle out of range: " + Json(rect).dump());
    }
  }
  auto window = calling_window(args, context);
  if (!window) return fail(window.error());
  // `region` above refers into this same optional, so the move has to come after the last check.
  return null_unless_failed((*window)->set_input_region(std::move(*rects)));
}

// What moving and resizing take: two numbers, whether they are logical pixels (physical when absent),
// and the calling window.
struct Placement {
  double first;
  double second;
  bool logical;
  std::shared_ptr<desktop::Window> window;
};

// Arguments are read before the window is looked up, so a malformed call reports its argument
// error even when the window is gone. The window in a returned Placement is never null, as
// calling_window turns that case into an error.
Result<Placement> placement(const ArgReader& args, FrameworkContext& context, std::string_view first,
                            std::string_view second) {
  auto numbers = number_pair(args, first, second);
  if (!numbers) return fail(numbers.error());
  auto logical = args.optional<bool>("logical");
  if (!logical) return fail(logical.error());
  auto window = calling_window(args, context);
  if (!window) return fail(window.error());
  return Placement{numbers->first, numbers->second, logical->value_or(false), *window};
}

Result<Json> window_set_position(const ArgReader& args, FrameworkContext& context) {
  auto to = placement(args, context, "x", "y");
  if (!to) return fail(to.error());
  if (to->logical) return null_unless_failed(to->window->set_logical_position(to->first, to->second));
  // Both coordinates are converted before the window is touched, so a bad y cannot leave it moved
  // along x alone. Logical positions have returned above with their fractions kept.
  auto x = physical_coordinate(to->first);
  if (!x) return fail(x.error());
  auto y = physical_coordinate(to->second);
  if (!y) return fail(y.error());
  return null_unless_failed(to->window->set_position({*x, *y}));
}

Result<Json> window_set_size(const ArgReader& args, FrameworkContext& context) {
  auto to = placement(args, context, "width", "height");
  if (!to) return fail(to.error());
  if (to->logical) return null_unless_failed(to->window->set_logical_size(to->first, to->second));
  // Physical sizes are turned into logical ones with the window's present scale factor, since both
  // kinds end in set_logical_size: a width of 1500 at scale 1.5 is set as 1000.
  auto scale = to->window->scale_factor();
  if (!scale) return fail(scale.error());
  return null_unless_failed(to->window->set_logical_size(to->first / *scale, to->second / *scale));
}

// These names are what documents send as "framework", and the desktop shell itself dispatches
// "opener.openUrl" for clicked links, so renaming an entry means changing its callers too.
FrameworkRegistry make_framework_operations() {
  FrameworkRegistry registry({.kind = "operation", .refuse = [](std::string_view name) {
                                return "Operation not permitted: " + std::string(name);
                              }});
  registry.add("app.version", Mode::Sync, app_version);
  registry.add("window.list", Mode::Sync, window_list);
  registry.add("window.state", Mode::Sync, window_state);
  registry.add("window.show", Mode::Sync, window_action(&desktop::Window::show));
  registry.add("window.hide", Mode::Sync, window_action(&desktop::Window::hide));
  registry.add("window.setFocus", Mode::Sync, window_action(&desktop::Window::set_focus));
  registry.add("window.unminimize", Mode::Sync, window_action(&desktop::Window::unminimize));
  registry.add("window.toggleMaximize", Mode::Sync, window_action(&desktop::Window::toggle_maximize));
  registry.add("window.startDragging", Mode::Sync, window_action(&desktop::Window::start_dragging));
  registry.add("window.setAlwaysOnTop", Mode::Sync, window_set_always_on_top);
  registry.add("window.setPosition", Mode::Sync, window_set_position);
  registry.add("window.setSize", Mode::Sync, window_set_size);
  registry.add("window.setInputRegion", Mode::Sync, window_set_input_region);
  registry.add("monitor.primary", Mode::Sync, monitor_primary);
  registry.add("monitor.current", Mode::Sync, monitor_current);
  registry.add("monitor.available", Mode::Sync, monitor_available);
  registry.add("monitor.fromPoint", Mode::Sync, monitor_from_point);
  registry.add("cursor.position", Mode::Sync, cursor_position);
  registry.add("dialog.open", Mode::Async, dialog_open);
  registry.add("dialog.save", Mode::Async, dialog_save);
  registry.add("opener.openUrl", Mode::Async, opener_open_url);
  return registry;
}

}  // namespace

// Built on the first call, which C++ makes safe across threads, and kept until the program exits,
// so dispatchers may hold the reference.
const FrameworkRegistry& framework_operations() {
  static const FrameworkRegistry registry = make_framework_operations();
  return registry;
}

}  // namespace lumora::shells

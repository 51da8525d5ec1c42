/*
 * Answers one call from a document by comparing its operation name with a chain of cases, and
 * returns either a JSON value or an error text. Operations that need no window are tried first;
 * the rest start by looking up the window the call names, so an unknown label fails before any
 * action is taken. The helpers above the dispatcher turn arguments into typed values and window or
 * monitor data into JSON. No state is kept between calls, and a name that matches no case is
 * refused.
 */
#include "platform/framework_operations.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace lumora::platform {
namespace {

Json position_json(PhysicalPosition p) {
  return {{"x", p.x}, {"y", p.y}};
}
Json size_json(PhysicalSize s) {
  return {{"width", s.width}, {"height", s.height}};
}

// Without a monitor the result is JSON null, so callers can pass on an empty optional as it is.
Json monitor_json(const std::optional<Monitor>& monitor) {
  if (!monitor) return nullptr;
  return {{"position", position_json(monitor->position)},
          {"size", size_json(monitor->size)},
          {"workArea",
           {{"position", position_json(monitor->work_area_position)},
            {"size", size_json(monitor->work_area_size)}}},
          {"scaleFactor", monitor->scale_factor}};
}

// The left and top edges belong to the monitor, the right and bottom ones do not: at x 0 and width
// 1920, 1919.5 is inside and 1920 falls to a neighbour starting there. Monitors side by side thus
// never share a point.
bool contains(const Monitor& monitor, double x, double y) {
  return x >= monitor.position.x && y >= monitor.position.y &&
         x < monitor.position.x + double(monitor.size.width) &&
         y < monitor.position.y + double(monitor.size.height);
}

// Integers and fractions both pass; a number written as a string is refused with the same text as
// a missing key.
Result<double> number_arg(const Json& args, const char* key) {
  auto found = args.find(key);
  if (found == args.end() || !found->is_number()) return fail(std::string("Missing number `") + key + "`");
  return found->get<double>();
}

// Missing or non-array `filters` gives an empty list rather than an error. Extensions that are not
// strings are skipped, while their filter is kept even if none remain.
std::vector<FileFilter> filters_arg(const Json& args) {
  std::vector<FileFilter> filters;
  auto found = args.find("filters");
  if (found == args.end() || !found->is_array()) return filters;
  for (const auto& filter : *found) {
    FileFilter entry{.name = filter.value("name", std::string()), .extensions = {}};
    for (const auto& extension : filter.value("extensions", Json::array())) {
      if (extension.is_string()) entry.extensions.push_back(extension.get<std::string>());
    }
    filters.push_back(std::move(entry));
  }
  return filters;
}

// The scheme of an address, lower-cased, or empty when it has none.
std::string scheme_of(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return scheme;
}

// Position, size and scale factor are required, and the first that fails ends the call with its
// error. The flags are optional: one that cannot be read is reported as false.
Result<Json> window_state(Window& window) {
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

// An action's outcome: null when done, the error text otherwise.
Result<Json> action(const Result<void>& outcome) {
  if (!outcome) return fail(outcome.error());
  return nullptr;
}

}  // namespace

Result<Json> run_framework_operation(const FrameworkCall& call, WindowSystem& windows,
                                     DesktopServices& services, std::string_view version) {
  const std::string& op = call.op;
  // Arguments that are not an object, such as null, become an empty one, so the lookups below
  // report a missing key or use their defaults.
  const Json& args = call.args.is_object() ? call.args : Json::object();

  if (op == "app.version") return std::string(version);
  if (op == "window.list") {
    Json labels = Json::array();
    for (const auto& window : windows.windows()) labels.push_back(window->label());
    return labels;
  }
  if (op == "monitor.primary") return monitor_json(windows.primary_monitor());
  if (op == "monitor.available") {
    Json list = Json::array();
    for (const auto& monitor : windows.monitors()) list.push_back(monitor_json(monitor));
    return list;
  }
  if (op == "monitor.fromPoint") {
    auto x = number_arg(args, "x");
    auto y = number_arg(args, "y");
    if (!x || !y) return fail(!x ? x.error() : y.error());
    // Where monitors overlap, the first one listed wins. A point on none of them gives null, with
    // no fallback to the primary monitor.
    for (const auto& monitor : windows.monitors()) {
      if (contains(monitor, *x, *y)) return monitor_json(monitor);
    }
    return nullptr;
  }
  if (op == "cursor.position") return position_json(windows.cursor_position());
  if (op == "dialog.open") {
    return services.open_dialog({.filters = filters_arg(args),
                                 .multiple = args.value("multiple", false),
                                 .directory = args.value("directory", false),
                                 .title = args.value("title", std::string())});
  }
  if (op == "dialog.save") {
    return services.save_dialog({.filters = filters_arg(args),
                                 .default_path = args.value("defaultPath", std::string()),
                                 .title = args.value("title", std::string())});
  }
  if (op == "opener.openUrl") {
    const std::string url = args.value("url", std::string());
    static constexpr std::array<std::string_view, 4> kAllowed = {"http", "https", "mailto", "tel"};
    // An address without a scheme yields an empty string here, which is not in the list, so it is
    // refused like "file:".
    if (std::ranges::find(kAllowed, scheme_of(url)) == kAllowed.end())
      return fail("Opening this address is not allowed: " + url);
    return action(services.open_url(url));
  }

  // Unknown names outside the "window." group are refused before the lookup; "monitor.current" is
  // let through because it depends on the calling window.
  if (!op.starts_with("window.") && op != "monitor.current") return fail("Operation not permitted: " + op);
  auto window = windows.window(call.window);
  if (!window) return fail("Window not found: " + call.window);
  if (op == "window.state") return window_state(*window);
  // The window's top left outer corner decides, not the monitor it covers most. With the corner at
  // x -10 and no monitor to the left of 0, the primary monitor is the answer.
  if (op == "monitor.current") {
    auto position = window->outer_position();
    if (!position) return fail(position.error());
    for (const auto& monitor : windows.monitors()) {
      if (contains(monitor, position->x, position->y)) return monitor_json(monitor);
    }
    return monitor_json(windows.primary_monitor());
  }
  if (op == "window.show") return action(window->show());
  if (op == "window.hide") return action(window->hide());
  if (op == "window.setFocus") return action(window->set_focus());
  if (op == "window.unminimize") return action(window->unminimize());
  if (op == "window.toggleMaximize") return action(window->toggle_maximize());
  if (op == "window.startDragging") return action(window->start_dragging());
  if (op == "window.setAlwaysOnTop") return action(window->set_always_on_top(args.value("value", false)));
  if (op == "window.setPosition" || op == "window.setSize") {
    // Both operations share this branch: `a` and `b` are x and y for a position, width and height
    // for a size.
    const bool position = op == "window.setPosition";
    auto a = number_arg(args, position ? "x" : "width");
    auto b = number_arg(args, position ? "y" : "height");
    if (!a || !b) return fail(!a ? a.error() : b.error());
    const bool logical = args.value("logical", false);
    if (position) {
      // Physical positions are cut to whole pixels towards zero, so 10.9 becomes 10 and -10.9
      // becomes -10; logical ones are passed on with their fraction.
      return action(logical ? window->set_logical_position(*a, *b)
                            : window->set_position({static_cast<int32_t>(*a), static_cast<int32_t>(*b)}));
    }
    if (logical) return action(window->set_logical_size(*a, *b));
    // A physical size also goes through `set_logical_size`, so it is divided by the window's scale
    // factor first: 1600 by 1200 at scale 2 is set as 800 by 600. Without a scale factor the call
    // fails and the size stays as it was.
    auto scale = window->scale_factor();
    if (!scale) return fail(scale.error());
    return action(window->set_logical_size(*a / *scale, *b / *scale));
  }
  return fail("Operation not permitted: " + op);
}

}  // namespace lumora::platform

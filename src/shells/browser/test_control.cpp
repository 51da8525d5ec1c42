/*
 * Lets a test driver change the virtual monitors, windows and dialog answers over HTTP and see the
 * outcome. A request passes the trust check, has its body read if it is a POST, is matched against
 * the known paths and is then carried out. Every success is answered with the same snapshot, taken
 * after the change, so a driver sees the effect of its request at once. Complaints about the JSON
 * come back as status 400 and name the faulty member where they can.
 */
#include "shells/browser/test_control.hpp"

#include <limits>

#include "runtime/arg_reader.hpp"
#include "shells/browser/request_body.hpp"
#include "support/json_file.hpp"
#include "support/json_members.hpp"

namespace lumora::shells::browser {
namespace {

// A request's members read like a command's arguments, so a member of the wrong type is named as it
// would be there.
JsonMembers request_members(const std::string& name, const Json& value) {
  return JsonMembers(runtime::invalid_args_subject("test control request", name), value);
}

// A width or height: an unsigned 32-bit number.
Result<uint32_t> extent(const JsonMembers& members, std::string_view key, uint32_t otherwise) {
  // Read as 64 bits first, so that 4294967296, one past the 32-bit maximum, gets the message below
  // rather than being cut down to 0 by the cast.
  auto value = members.optional<uint64_t>(key);
  if (!value) return fail(value.error());
  if (!*value) return otherwise;
  if (**value > std::numeric_limits<uint32_t>::max())
    return fail("The " + std::string(key) + " " + std::to_string(**value) +
                " is larger than a screen can be");
  return static_cast<uint32_t>(**value);
}

// A rectangle {x, y, width, height} named `name`, each member `position`'s or `size`'s when absent.
Result<std::pair<desktop::PhysicalPosition, desktop::PhysicalSize>> rectangle(
    const std::string& name, const Json& value, desktop::PhysicalPosition position,
    desktop::PhysicalSize size) {
  if (!value.is_object()) return fail(name + " is not an object");
  const auto members = request_members(name, value);
  auto x = members.optional<int32_t>("x");
  auto y = members.optional<int32_t>("y");
  if (!x) return fail(x.error());
  if (!y) return fail(y.error());
  auto width = extent(members, "width", size.width);
  auto height = extent(members, "height", size.height);
  if (!width) return fail(width.error());
  if (!height) return fail(height.error());
  return std::pair{desktop::PhysicalPosition{x->value_or(position.x), y->value_or(position.y)},
                   desktop::PhysicalSize{*width, *height}};
}

// Builds a monitor whose absent members fall back to a 1920 by 1080 screen at the origin with
// scale 1 and no name. For example, {"x": 1920, "workArea": {"y": 40, "height": 1040}} gives a
// screen at (1920, 0) and a work area at (1920, 40), 1920 wide and 1040 high.
Result<desktop::Monitor> monitor_from(const std::string& name, const Json& value) {
  auto whole = rectangle(name, value, {0, 0}, {1920, 1080});
  if (!whole) return fail(whole.error());
  const auto members = request_members(name, value);
  auto scale = members.optional<double>("scaleFactor");
  if (!scale) return fail(scale.error());
  auto monitor_name = members.optional<std::string>("name");
  if (!monitor_name) return fail(monitor_name.error());
  auto area_value = members.optional<Json>("workArea");
  if (!area_value) return fail(area_value.error());
  // The work area inherits from the monitor just read, not from the fixed defaults, and its
  // position is in the same coordinates as the monitor's, not relative to its corner. Without one,
  // the whole screen counts as work area.
  auto area = *area_value ? rectangle(name + ".workArea", **area_value, whole->first, whole->second) : whole;
  if (!area) return fail(area.error());
  return desktop::Monitor{.position = whole->first,
                          .size = whole->second,
                          .work_area_position = area->first,
                          .work_area_size = area->second,
                          .scale_factor = scale->value_or(1.0),
                          .name = monitor_name->value_or("")};
}

// The body as a JSON array, or what is wrong with it.
Result<Json> array_body(const std::string& body) {
  auto value = parse_json(body, "The body is not JSON: ");
  if (!value) return fail(value.error());
  if (!value->is_array()) return fail("The body is not a JSON array");
  return value;
}

}  // namespace

void TestControl::serve(const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader* read) {
  if (!trust_.is_trusted_call(request)) return refuse(response, 403);
  std::string body;
  // A GET passes no reader and goes on with an empty body. A POST's body is read before its path
  // is looked at, so an oversized one is refused for its size even on an unknown path.
  if (read) {
    auto text = read_body(request, *read, response);
    if (!text) return;
    body = std::move(*text);
  }
  // Paths that change something need a POST; a GET of one is answered 404, like an unknown path.
  // Only /control/windows takes either method.
  const bool known = request.path == "/control/windows" ||
                     (request.method == "POST" &&
                      (request.path == "/control/monitors" || request.path == "/control/close" ||
                       request.path == "/control/minimize" || request.path == "/control/dialog-answers"));
  if (!known) return refuse(response, 404);
  if (auto done = carry_out(request, body); !done) return refuse(response, {400, done.error()});
  // exitCode stays null until the window system has an exit code, which keeps an exit with 0
  // distinct from no exit.
  response.set_content(Json{{"windows", windows_.state()},
                            {"openedUrls", services_.opened_urls()},
                            {"exitCode", windows_.exit_code() ? Json(*windows_.exit_code()) : Json(nullptr)}}
                           .dump(),
                       "application/json");
}

// Every failure here is returned before anything is changed, so a request answered with 400 leaves
// the state as it was. The path /control/windows matches no branch: it just asks for the snapshot.
Result<void> TestControl::carry_out(const httplib::Request& request, const std::string& body) {
  if (request.path == "/control/monitors") {
    auto entries = array_body(body);
    if (!entries) return fail(entries.error());
    std::vector<desktop::Monitor> monitors;
    for (size_t i = 0; i < entries->size(); ++i) {
      // The index becomes part of the name, so a fault in the second entry's work area is reported
      // under monitors[1].workArea.
      auto monitor = monitor_from("monitors[" + std::to_string(i) + "]", (*entries)[i]);
      if (!monitor) return fail(monitor.error());
      monitors.push_back(*monitor);
    }
    // Replaces the monitors in one step, once all entries have parsed; a bad last entry therefore
    // does not leave half a list in place.
    windows_.set_monitors(std::move(monitors));
  } else if (request.path == "/control/close") {
    windows_.request_close(request.get_param_value("label"));
  } else if (request.path == "/control/minimize") {
    windows_.set_minimized(request.get_param_value("label"), true);
  } else if (request.path == "/control/dialog-answers") {
    auto answers = array_body(body);
    if (!answers) return fail(answers.error());
    services_.add_dialog_answers(answers->get<std::vector<Json>>());
  }
  return {};
}

}  // namespace lumora::shells::browser

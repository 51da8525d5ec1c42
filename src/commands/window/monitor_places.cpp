/*
 * Remembers a corner per monitor name, plus the monitor last used, in one JSON record. Loading and
 * saving both go through read_places, which turns whatever is on disk into a record of known
 * shape, so neither has to check it again. A save checks its arguments, reads that record, changes
 * one place and the home, and writes the whole record back, so the well-formed places of other
 * monitors survive and malformed entries drop out.
 */
#include "commands/window/monitor_places.hpp"

#include <limits>

#include "support/files.hpp"
#include "support/json_file.hpp"
#include "support/json_text.hpp"

namespace lumora::window {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPlacesFile = "monitor_places.json";
// Longer than any name a desktop gives a monitor.
constexpr size_t kLongestName = 256;

Result<fs::path> places_file(const runtime::CommandContext& context) {
  auto dir = context.app_data_dir();
  if (!dir) return fail(dir.error());
  return *dir / kPlacesFile;
}

bool is_coordinate(const Json& value) {
  // Unsigned values are tested first because one above the int64_t range would wrap when read as
  // signed: 18446744073709551615 would come out as -1 and pass the range test.
  return value.is_number_integer() && !(value.is_number_unsigned() && value.get<uint64_t>() > INT32_MAX) &&
         value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
         value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}

bool is_place(const Json& value) {
  return value.is_object() && value.contains("x") && value.contains("y") && is_coordinate(value["x"]) &&
         is_coordinate(value["y"]);
}

// The stored record with only what is well formed in it.
Json well_formed(const std::optional<Json>& stored) {
  Json record{{"home", nullptr}, {"places", Json::object()}};
  if (!stored || !stored->is_object()) return record;
  if (auto places = stored->find("places"); places != stored->end() && places->is_object()) {
    for (const auto& [name, place] : places->items()) {
      if (!name.empty() && name.size() <= kLongestName && is_place(place))
        record["places"][name] = {{"x", place["x"]}, {"y", place["y"]}};
    }
  }
  // Runs after the places are filtered, so a home is kept only when its own place was: home is
  // either null or a key of places.
  if (auto home = stored->find("home");
      home != stored->end() && home->is_string() && record["places"].contains(home->get<std::string>()))
    record["home"] = *home;
  return record;
}

// A failed read counts as no record, so the next save starts from an empty one instead of failing.
Json read_places(const fs::path& path) {
  auto stored = read_json_file_if_present(path, "");
  return well_formed(stored ? *stored : std::nullopt);
}

}  // namespace

Result<Json> load_monitor_places(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto path = places_file(context);
  if (!path) return fail(path.error());
  return read_places(*path);
}

Result<Json> save_monitor_place(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto monitor = args.required<std::string>("monitor");
  if (!monitor) return fail(monitor.error());
  if (monitor->empty() || monitor->size() > kLongestName)
    return fail("A monitor's name must have 1 to " + std::to_string(kLongestName) + " bytes");
  auto x = args.required<int32_t>("x");
  if (!x) return fail(x.error());
  auto y = args.required<int32_t>("y");
  if (!y) return fail(y.error());
  // As the display case's position: one read where the desktop does not tell positions is not its own.
  if (context.windows && !context.windows->tells_window_positions()) return nullptr;
  auto path = places_file(context);
  if (!path) return fail(path.error());
  Json record = read_places(*path);
  record["places"][*monitor] = {{"x", *x}, {"y", *y}};
  record["home"] = *monitor;
  if (auto written = write_file_atomically(*path, compact_sorted_json(record)); !written)
    return fail(written.error());
  return nullptr;
}

}  // namespace lumora::window

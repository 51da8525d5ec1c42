#include "commands/window/settings_store.hpp"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "support/files.hpp"
#include "support/json_file.hpp"
#include "support/json_members.hpp"
#include "support/json_text.hpp"

namespace lumora::window {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSettingsFile = "app_settings.json";
constexpr const char* kPositionFile = "window_position.json";

// A file in the application data directory, creating the directory first if needed.
Result<fs::path> data_file(const runtime::CommandContext& context, const char* name) {
  auto dir = context.app_data_dir();
  if (!dir) return dir;
  return *dir / name;
}

// Replaced whole through a sibling file, so a crash mid-write cannot leave a truncated record behind.
Result<void> write_compact(const runtime::CommandContext& context, const char* name, const Json& value) {
  auto path = data_file(context, name);
  if (!path) return fail(path.error());
  return write_file_atomically(*path, compact_sorted_json(value));
}

// A member that is an integer fitting 64 signed bits, reduced to its low 32 bits; anything else is 0.
int32_t coordinate(const Json& document, const char* key) {
  if (!document.is_object()) return 0;
  auto member = document.find(key);
  if (member == document.end() || !member->is_number_integer()) return 0;
  if (member->is_number_unsigned() &&
      member->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    return 0;
  }
  return static_cast<int32_t>(static_cast<uint32_t>(member->get<int64_t>()));
}

// The login autostart follows the saved record; when it cannot, the settings stay saved and the
// failure is only reported, since the record is what the user changed.
void follow_autostart(const Json& settings, runtime::CommandContext& context) {
  if (!context.login_autostart) return;
  const auto member = settings.is_object() ? settings.find("autoStart") : settings.end();
  const bool enabled = member != settings.end() && member->is_boolean() && member->get<bool>();
  if (auto followed = context.login_autostart->set_enabled(enabled); !followed) {
    std::fprintf(stderr, "Failed to update starting at login: %s\n", followed.error().c_str());
  }
}

// The record a save leaves: the given whole one, or the stored one with the changed members replaced.
// Changes are merged only onto a record that could be read: merged onto nothing they would become the
// whole record and every other field would be lost, so the window is told to send its whole record
// instead, which replaces an unreadable file as any whole save does. Saves run one at a time on the core's
// sync worker, so nothing else writes between this reading and the write.
Result<Json> saved_record(const runtime::ArgReader& args, const fs::path& path) {
  auto changes = args.optional<Json::object_t>("changes");
  if (!changes) return fail(changes.error());
  if (!*changes) {
    auto whole = args.required<Json::object_t>("settings");
    if (!whole) return fail(whole.error());
    return Json(std::move(*whole));
  }
  auto stored = read_json_file_if_present(path, "");
  if (!stored)
    return fail("The stored settings cannot be read (" + stored.error() + "); save the whole record instead");
  if (*stored && !(**stored).is_object())
    return fail("The stored settings are not a JSON object; save the whole record instead");
  Json record = *stored ? std::move(**stored) : Json::object();
  for (auto& [key, value] : **changes) record[key] = std::move(value);
  return record;
}

// Starting at login follows `autoStart`, so a record that gives it must give true or false.
Result<void> check_autostart(const Json& record) {
  auto autostart = JsonMembers("The settings record", record).optional<bool>("autoStart");
  if (!autostart) return fail(autostart.error());
  return {};
}

// Outer position of the display case in physical screen pixels; negative values are legal.
struct WindowPosition {
  int32_t x = 0;
  int32_t y = 0;
};

// Nullopt when no position has been saved.
Result<std::optional<WindowPosition>> read_saved_position(const runtime::CommandContext& context) {
  auto path = data_file(context, kPositionFile);
  if (!path) return fail(path.error());
  auto document = read_json_file_if_present(*path, "Invalid position file: ");
  if (!document) return fail(document.error());
  if (!*document) return std::optional<WindowPosition>{};
  return WindowPosition{coordinate(**document, "x"), coordinate(**document, "y")};
}

Result<void> save_position(const runtime::CommandContext& context, WindowPosition position) {
  // A position read where the desktop does not tell them is not the window's: the place saved in a
  // session that told it is kept for the next one.
  if (context.windows && !context.windows->tells_window_positions()) return {};
  return write_compact(context, kPositionFile, Json{{"x", position.x}, {"y", position.y}});
}

}  // namespace

// Both windows read this at start and, as a fallback to the saved event, every few seconds: the record is
// checked and passed on as text, and only a document
// the fast checker refuses goes through the full parser, which then accepts it or explains what is wrong.
Result<runtime::JsonReply> load_app_settings(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto path = data_file(context, kSettingsFile);
  if (!path) return fail(path.error());
  auto text = read_utf8_file_if_present(*path);
  if (!text) return fail(text.error());
  if (!*text) return Json(nullptr);
  if (auto compact = compact_json_text(**text))
    return runtime::JsonReply::from_valid_text(std::move(*compact));
  auto settings = parse_json(**text, "Invalid settings file: ");
  if (!settings) return fail(settings.error());
  return std::move(*settings);
}

Result<Json> save_app_settings(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto save = args.optional<uint64_t>("save");
  if (!save) return fail(save.error());
  auto path = data_file(context, kSettingsFile);
  if (!path) return fail(path.error());
  auto settings = saved_record(args, *path);
  if (!settings) return fail(settings.error());
  if (auto checked = check_autostart(*settings); !checked) return fail(checked.error());
  if (auto written = write_file_atomically(*path, compact_sorted_json(*settings)); !written)
    return fail(written.error());
  follow_autostart(*settings, context);
  context.emit(kAppSettingsSaved, Json{{"settings", std::move(*settings)},
                                       {"window", args.window()},
                                       {"save", *save ? Json(**save) : Json(nullptr)}});
  return Json(nullptr);
}

Result<Json> load_window_position(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto position = read_saved_position(context);
  if (!position) return fail(position.error());
  return *position ? Json::array({(*position)->x, (*position)->y}) : Json(nullptr);
}

Result<Json> save_window_position(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto x = args.required<int32_t>("x");
  if (!x) return fail(x.error());
  auto y = args.required<int32_t>("y");
  if (!y) return fail(y.error());
  return null_unless_failed(save_position(context, {*x, *y}));
}

}  // namespace lumora::window

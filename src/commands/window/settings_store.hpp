// The settings record and the display case's last position, kept as small compact JSON files in the
// application data directory. The windows own the settings' content; the core reads only `autoStart`
// (starting at login follows it) and merges a window's changed top-level members onto the stored record,
// so that two windows saving at once do not undo each other's changes.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"
#include "runtime/json_reply.hpp"

namespace lumora::window {

// Outer position of the display case in physical screen pixels; negative values are legal.
struct WindowPosition {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const WindowPosition&) const = default;
};

// What start-up and `show_pet_window` use: nullopt when no position has been saved.
[[nodiscard]] Result<std::optional<WindowPosition>> read_saved_position(
    const runtime::CommandContext& context);
[[nodiscard]] Result<void> save_position(const runtime::CommandContext& context, WindowPosition position);

// Sent to every window after each save: {"settings": the record as now stored, "window": the label of
// the window that saved it (empty when no window did), "save": the number that window gave the save, or
// null}.
inline constexpr const char* kAppSettingsSaved = "app-settings-saved";

Result<runtime::JsonReply> load_app_settings(const runtime::ArgReader& args,
                                             runtime::CommandContext& context);
// Either `changes`, an object whose members replace those of the stored record (a record that is missing,
// unreadable or not an object counts as empty), or `settings`, the whole record; `save` is passed on in
// the event.
Result<Json> save_app_settings(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> load_window_position(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> save_window_position(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::window

// The settings record and the display case's last position, kept as small compact JSON files in the
// application data directory. The windows own the settings' content; the core reads only `autoStart`
// (starting at login follows it) and merges a window's changed top-level members onto the stored record,
// so that two windows saving at once do not undo each other's changes.
#pragma once

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"
#include "runtime/json_reply.hpp"

namespace lumora::window {

// Sent to every window after each save: {"settings": the record as now stored, "window": the label of
// the window that saved it (empty when no window did), "save": the number that window gave the save, or
// null}.
inline constexpr const char* kAppSettingsSaved = "app-settings-saved";

Result<runtime::JsonReply> load_app_settings(const runtime::ArgReader& args,
                                             runtime::CommandContext& context);
// Either `changes`, an object whose members replace those of the stored record (a missing record counts as
// empty; an unreadable one refuses the save, so the window sends its whole record), or `settings`, the
// whole record, which replaces whatever is stored; `save` is passed on in the event. A record whose
// `autoStart` is not true or false is refused.
Result<Json> save_app_settings(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> load_window_position(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> save_window_position(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::window

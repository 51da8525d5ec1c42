// Where the display case was left on each monitor, by the monitor's name, so that it can go back there
// when the monitor is plugged in again or chosen to show it: its top-left corner from the monitor's
// top-left one, in physical pixels, and the monitor it was last left on (its home). Kept as a small
// compact JSON file in the application data directory.
#pragma once

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::window {

// {"home": the name of the monitor it was last left on, or null, "places": {name: {"x", "y"}}}. A
// missing or unreadable record, or an entry of the wrong shape, counts as none: only places are lost.
Result<Json> load_monitor_places(const runtime::ArgReader& args, runtime::CommandContext& context);
// `monitor` (its name) with the corner `x`, `y` from its own: its place, and the home from now on.
Result<Json> save_monitor_place(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::window

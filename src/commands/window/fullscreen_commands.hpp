// Letting the display case stand aside while another program's fullscreen window is in front of it: the
// display case's document applies the setting, the settings screen asks whether the desktop allows it.
#pragma once

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::window {

// `{on}`: whether the calling window hides while a fullscreen window is in front; answers
// `{"available": bool}`, false where the desktop cannot tell (nothing hides there).
Result<Json> hide_for_fullscreen(const runtime::ArgReader& args, runtime::CommandContext& context);
// `{"available": bool}`: whether hide_for_fullscreen can work here, false without windows at all.
Result<Json> get_fullscreen_hiding(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::window

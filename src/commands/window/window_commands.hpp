// Showing the display case and the control panel, and ending the program; written once against the
// window system so that every shell shares them.
#pragma once

#include "desktop/window_system.hpp"
#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::window {

// Closing the control panel only hides it; the tray or `show_main_window` brings it back.
void hide_instead_of_closing(desktop::WindowSystem& windows, std::string_view label);

// Shows the display case where it stands, on top, focused unless the control panel has the focus, and
// reports its state; its size and place are its document's to give (ui/display/window), which asks for
// this once it has placed the window at start. Showing neither moves nor records it.
Result<Json> show_pet_window(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> show_main_window(const runtime::ArgReader& args, runtime::CommandContext& context);
// `{on}`: whether the calling window's document is told where the pointer is; answers `{"global": bool}`,
// false where the shell cannot tell it outside the window, so the document follows its own pointer events.
Result<Json> follow_pointer(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> exit_app(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::window

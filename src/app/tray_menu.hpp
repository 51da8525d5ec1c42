// The tray icon's menu and handlers: the user's permanent way to bring either window back and to quit.
// Each shell builds the icon from these items and calls the handlers on its event loop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/command_context.hpp"

namespace lumora::app {

inline constexpr std::string_view kTrayTooltip = "Lumora3D";

struct TrayItem {
  std::string id;  // empty for the separator
  std::string label;
};

// In menu order: show_pet, hide_pet, show_main, a separator, quit.
[[nodiscard]] const std::vector<TrayItem>& tray_items();

// A chosen menu item; errors are dropped, only `quit` ends the program.
void on_tray_item_chosen(std::string_view id, runtime::CommandContext& context);

// The show/hide shortcut's press: a hidden (or minimized) display case comes back as show_pet brings it,
// a shown one goes as hide_pet takes it.
void toggle_display_case(runtime::CommandContext& context);

// A left click on the icon (on release), besides the menu the toolkit opens: the display case to the front.
void on_tray_icon_left_click(desktop::WindowSystem& windows);

}  // namespace lumora::app

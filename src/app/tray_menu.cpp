/*
 * Holds the tray's menu items and turns a chosen item's ID into a window operation; the show and
 * hide shortcut goes through the same IDs.
 */
#include "app/tray_menu.hpp"

#include "commands/window/window_commands.hpp"

namespace lumora::app {

const std::vector<TrayItem>& tray_items() {
  static const std::vector<TrayItem> items = {
      {"show_pet", "显示展柜"}, {"hide_pet", "隐藏展柜"}, {"show_main", "打开控制面板"}, {"", ""},
      {"quit", "退出"},
  };
  return items;
}

void on_tray_item_chosen(std::string_view id, runtime::CommandContext& context) {
  if (!context.windows) return;
  const Json no_args = Json::object();
  if (id == "show_pet") {
    // hideMain is passed as false outright, so the tray does not depend on the command's default.
    const Json args = {{"hideMain", false}};
    (void)window::show_pet_window(runtime::ArgReader("show_pet_window", args), context);
  } else if (id == "hide_pet") {
    if (auto pet = context.windows->window("pet")) (void)pet->hide();
  } else if (id == "show_main") {
    (void)window::show_main_window(runtime::ArgReader("show_main_window", no_args), context);
  } else if (id == "quit") {
    context.windows->exit(0);
  }
}

void toggle_display_case(runtime::CommandContext& context) {
  auto pet = context.windows ? context.windows->window("pet") : nullptr;
  if (!pet) return;
  // A failed visibility query counts as hidden and a failed minimized query as not minimized. A
  // window that is visible but minimized gives false here, so the press brings it back.
  const bool shown = pet->is_visible().value_or(false) && !pet->is_minimized().value_or(false);
  on_tray_item_chosen(shown ? "hide_pet" : "show_pet", context);
}

void on_tray_icon_left_click(desktop::WindowSystem& windows) {
  if (auto pet = windows.window("pet")) {
    (void)pet->show();
    (void)pet->set_focus();
  }
}

}  // namespace lumora::app

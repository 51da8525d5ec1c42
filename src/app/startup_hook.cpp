/*
 * Works out the start mode and runs the start-up steps in order: leftovers, then the tray, then
 * the main window.
 */
#include "app/startup_hook.hpp"

#include "app/leftover_cleanup.hpp"
#include "commands/window/window_commands.hpp"
#include "support/unicode_text.hpp"

namespace lumora::app {

bool is_pet_mode(const char* start_mode) {
  if (!start_mode) return false;
  const auto mode = to_unicode_lower(start_mode);
  return mode == "pet" || mode == "pet-only";
}

void run_startup_hook(desktop::WindowSystem& windows, const runtime::CommandContext& context, bool pet_mode,
                      const std::function<void()>& build_tray) {
  remove_leftovers(context);
  // An empty function is skipped, so a shell can start without a tray.
  if (build_tray) build_tray();
  if (auto main = windows.window("main")) {
    // Set before the window shows, so that even the first close finds it in place.
    window::hide_instead_of_closing(windows, "main");
    if (pet_mode) {
      (void)main->hide();
    } else {
      (void)main->show();
      (void)main->set_focus();
    }
  }
}

}  // namespace lumora::app

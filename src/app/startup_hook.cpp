#include "app/startup_hook.hpp"

#include <algorithm>

#include "app/leftover_cleanup.hpp"
#include "commands/window/settings_store.hpp"
#include "commands/window/window_commands.hpp"
#include "support/unicode_text.hpp"

namespace lumora::app {
namespace {

constexpr double kPetSize = 300;
constexpr double kPetMargin = 20;

// The saved position, else the bottom-right corner of the primary monitor (logical pixels), else nothing.
void place_pet(desktop::Window& pet, desktop::WindowSystem& windows, const runtime::CommandContext& context) {
  const auto saved = window::read_saved_position(context);
  if (saved && *saved) {
    (void)pet.set_position({(*saved)->x, (*saved)->y});
    return;
  }
  const auto monitor = windows.primary_monitor();
  if (!monitor) return;
  const double width = monitor->size.width / monitor->scale_factor;
  const double height = monitor->size.height / monitor->scale_factor;
  (void)pet.set_logical_position(std::max(width - kPetSize - kPetMargin, 0.0),
                                 std::max(height - kPetSize - kPetMargin, 0.0));
}

}  // namespace

bool is_pet_mode(const char* start_mode) {
  if (!start_mode) return false;
  return to_unicode_lower(start_mode) == "pet";
}

void run_startup_hook(desktop::WindowSystem& windows, const runtime::CommandContext& context, bool pet_mode,
                      const std::function<void()>& build_tray) {
  remove_leftovers(context);
  if (build_tray) build_tray();
  if (auto pet = windows.window("pet")) {
    (void)pet->set_logical_size(kPetSize, kPetSize);
    place_pet(*pet, windows, context);
    (void)pet->show();
    if (pet_mode) (void)pet->set_focus();
  }
  if (auto main = windows.window("main")) {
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

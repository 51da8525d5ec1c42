// What runs once after both windows exist (hidden) and before the user can act: the clean-up of what a
// killed run left behind, the start mode, the tray, and whether the control panel shows and takes the
// focus. The display case is not touched here: its document sizes and places it and then shows it.
#pragma once

#include <functional>

#include "desktop/window_system.hpp"
#include "runtime/command_context.hpp"

namespace lumora::app {

// TESSO_START_MODE's value (nullptr when unset): pet mode exactly when its full Unicode lower-case form
// is "pet" or "pet-only", with no trimming; unset or not UTF-8 counts as the normal mode.
[[nodiscard]] bool is_pet_mode(const char* start_mode);

// Window failures are ignored here: start-up goes on whatever a window operation answers.
void run_startup_hook(desktop::WindowSystem& windows, const runtime::CommandContext& context, bool pet_mode,
                      const std::function<void()>& build_tray);

}  // namespace lumora::app

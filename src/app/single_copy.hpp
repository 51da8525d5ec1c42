// One copy of the program per data folder, as both shells start: a start that finds another copy running
// on its data asks it to show its control panel (as the tray's item does) and ends, before it has touched
// the data or opened a window.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/single_instance.hpp"
#include "runtime/command_context.hpp"

namespace lumora::app {

// Whether a later start with TESSO_START_MODE `start_mode` asks the running copy to show its control
// panel: not when it asks for the display case alone (is_pet_mode): such a start has nothing new to show.
[[nodiscard]] bool later_start_shows_panel(const char* start_mode);

// This start's place. `hold` is the data folder held for this run; null when another copy runs on it,
// and then `notice` is the one line this start says before it ends with code 0.
struct StartClaim {
  std::unique_ptr<platform::InstanceHold> hold;
  std::string notice;
};
[[nodiscard]] Result<StartClaim> claim_start(const std::filesystem::path& data_dir, const char* start_mode);

// Later starts' requests from now on, each run through `on_loop` (the shell's own event loop) as the tray's
// items are; `on_loop` answers whether the loop took the task, which a loop that has ended does not, and
// the later start is told the request was taken only then. `context` outlives the serving (stop it before
// the shell goes).
void answer_later_starts(platform::InstanceHold& hold, runtime::CommandContext& context,
                         std::function<bool(std::function<void()>)> on_loop);

}  // namespace lumora::app

// What a killed process left behind in the application data directory: pending files (see PendingFile)
// in the folders the core writes (the settings folder, the model cache's figure folders, the custom
// figure folders and their motions) and the staging folders of imports nobody will finish. Removed when
// a long-lived program starts, but only what no running process owns (see owner_lock.hpp): another copy
// of the program, or a lumora3d-cmd in the middle of its command, keeps what it is writing.
#pragma once

#include "runtime/command_context.hpp"

namespace lumora::app {

// Failures are skipped: a leftover costs only space, and start-up goes on.
void remove_leftovers(const runtime::CommandContext& context);

}  // namespace lumora::app

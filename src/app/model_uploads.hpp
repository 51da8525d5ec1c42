// The browser shell's uploads of users' files: a model picked in the page goes into the custom figure
// store's staging as `import_custom_model` would copy it (see custom_figures::ModelUpload), a motion into
// its figure as `add_custom_figure_motion` would add it (see custom_figures::MotionUpload).
#pragma once

#include "runtime/command_context.hpp"
#include "shells/browser/browser_shell.hpp"

namespace lumora::app {

// `context` must outlive the targets.
[[nodiscard]] shells::browser::UploadTargets upload_targets(const runtime::CommandContext& context);

}  // namespace lumora::app

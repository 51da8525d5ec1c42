// The browser shell's uploads of users' models: a file picked in the page goes into the custom figure
// store's staging as `import_custom_model` would copy it (see custom_figures::ModelUpload).
#pragma once

#include "runtime/command_context.hpp"
#include "shells/browser/browser_shell.hpp"

namespace lumora::app {

// `context` must outlive the target.
[[nodiscard]] shells::browser::UploadTarget model_upload_target(const runtime::CommandContext& context);

}  // namespace lumora::app

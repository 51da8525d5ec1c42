// The operations of the window framework that the documents may invoke directly, besides the core's
// commands: the current window's state and actions, monitors, dialogs, the opener and the version.
// Everything else is refused.
#pragma once

#include <string_view>

#include "platform/desktop_services.hpp"
#include "platform/window_system.hpp"

namespace lumora::platform {

struct FrameworkCall {
  std::string op;      // "window.show", "monitor.primary", "dialog.open", ...
  std::string window;  // the calling document's window label
  Json args;
};

[[nodiscard]] Result<Json> run_framework_operation(const FrameworkCall& call, WindowSystem& windows,
                                                   DesktopServices& services, std::string_view version);

}  // namespace lumora::platform

// The operations of the window framework that the documents may invoke directly, besides the core's
// commands: the calling window's state and actions, monitors, dialogs, the opener and the version.
// They are a table like the commands', read with the same argument readers and served by the same
// dispatcher; any other name is refused.
#pragma once

#include <string>

#include "desktop/desktop_services.hpp"
#include "desktop/window_system.hpp"
#include "runtime/dispatcher.hpp"

namespace lumora::shells {

// What the operations act on; the calling window is the invocation's `window`.
struct FrameworkContext {
  desktop::WindowSystem& windows;
  desktop::DesktopServices& services;
  std::string version;  // the program's, answered to app.version
};

using FrameworkRegistry = runtime::Registry<FrameworkContext>;
using FrameworkDispatcher = runtime::BasicDispatcher<FrameworkContext>;

// desktop::Window actions and queries run one at a time in order; dialogs, which wait on the user, and the
// opener run on the pool.
[[nodiscard]] const FrameworkRegistry& framework_operations();

}  // namespace lumora::shells

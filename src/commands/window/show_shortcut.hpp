// The keyboard shortcut that shows and hides the display case. The display case's document applies the
// setting, at start and at each change, with `set_show_shortcut {shortcut}`; the window system holds the
// keys, and what came of that is remembered here for the settings screen, which asks `get_show_shortcut`
// and hears `show-shortcut-changed`. Each answers {shortcut, state}, the state one of off, pending,
// active, taken, unavailable or invalid (the text names no keys, or the desktop cannot hold these; `reason`
// then says why).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "desktop/global_key.hpp"
#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::window {

class ShowShortcut {
 public:
  // `toggle` shows the hidden display case and hides the shown one; called on the shell's event loop.
  explicit ShowShortcut(std::function<void(runtime::CommandContext&)> toggle);

  Result<Json> apply(const runtime::ArgReader& args, runtime::CommandContext& context);
  Result<Json> status(const runtime::ArgReader& args, runtime::CommandContext& context) const;

 private:
  struct Applied {
    std::mutex mutex;
    std::string shortcut;
    std::string state = "off";
    std::string reason;
    uint64_t request = 0;                         // which apply the window system's answers are for
    uint64_t told = 0;                            // the last apply the window system answered
    std::chrono::steady_clock::time_point asked;  // when the window system was last asked
    [[nodiscard]] Json status() const;
  };

  std::function<void(runtime::CommandContext&)> toggle_;
  // Shared with the window system's callbacks, which may answer after a later apply.
  std::shared_ptr<Applied> applied_ = std::make_shared<Applied>();
};

}  // namespace lumora::window

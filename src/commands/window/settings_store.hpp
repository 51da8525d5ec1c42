// The settings record and the display case's last position, kept as small compact JSON files in the
// application data directory. The settings are opaque here: the control panel owns their content.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"
#include "runtime/json_reply.hpp"

namespace lumora::window {

// Outer position of the display case in physical screen pixels; negative values are legal.
struct WindowPosition {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const WindowPosition&) const = default;
};

// What start-up and `show_pet_window` use: nullopt when no position has been saved.
[[nodiscard]] Result<std::optional<WindowPosition>> read_saved_position(
    const runtime::CommandContext& context);
[[nodiscard]] Result<void> save_position(const runtime::CommandContext& context, WindowPosition position);

Result<runtime::JsonReply> load_app_settings(const runtime::ArgReader& args,
                                             runtime::CommandContext& context);
Result<Json> save_app_settings(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> load_window_position(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> save_window_position(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::window

/*
 * Hands the calling window's choice to hide behind fullscreen windows to that window, and reports
 * whether the desktop can tell when one is in front.
 */
#include "commands/window/fullscreen_commands.hpp"

namespace lumora::window {

Result<Json> hide_for_fullscreen(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto on = args.required<bool>("on");
  if (!on) return fail(on.error());
  if (!context.windows) return fail("No windows are available here");
  auto window = context.windows->window(args.window());
  if (!window) return fail("Window not found: " + args.window());
  auto available = window->hide_for_fullscreen(*on);
  if (!available) return fail(available.error());
  return Json{{"available", *available}};
}

Result<Json> get_fullscreen_hiding(const runtime::ArgReader&, runtime::CommandContext& context) {
  // The null test runs first, so having no windows answers false rather than an error.
  return Json{{"available", context.windows != nullptr && context.windows->tells_fullscreen_windows()}};
}

}  // namespace lumora::window

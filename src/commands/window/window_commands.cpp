/*
 * Each command takes the window system from its context, finds its window by label and then works
 * on it step by step. A failed step whose result matters ends the command with that step's error
 * text, and what earlier steps did to the windows stays done.
 */
#include "commands/window/window_commands.hpp"

#include "commands/window/window_definitions.hpp"

namespace lumora::window {
namespace {

// Turns a null window system into an error, so a caller that has checked the result may
// dereference the pointer.
Result<desktop::WindowSystem*> window_system(const runtime::CommandContext& context) {
  if (!context.windows) return fail("No windows are available here");
  return context.windows;
}

}  // namespace

void hide_instead_of_closing(desktop::WindowSystem& windows, std::string_view label) {
  // The handler outlives this call, so it owns a copy of the label, while `windows` is held by
  // reference and must outlive the handler. The window is looked up at each request; true keeps it
  // open even if hiding failed.
  windows.on_close_requested(label, [&windows, name = std::string(label)] {
    if (auto window = windows.window(name)) (void)window->hide();
    return true;
  });
}

Result<Json> show_pet_window(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto hide_main = args.optional<bool>("hideMain");
  if (!hide_main) return fail(hide_main.error());
  auto windows = window_system(context);
  if (!windows) return fail(windows.error());
  auto pet = (*windows)->window("pet");
  if (!pet) return fail("Pet window not found");

  auto minimized = pet->is_minimized();
  if (!minimized) return fail(minimized.error());
  if (*minimized) {
    if (auto restored = pet->unminimize(); !restored) return fail(restored.error());
  }
  if (auto on_top = pet->set_always_on_top(true); !on_top) return fail(on_top.error());
  const auto main = (*windows)->window("main");
  // Hidden before the focus is examined below: with `hideMain` true and the panel focused, the
  // panel no longer counts as visible, so the display case takes the focus. A failure to hide does
  // not stop the command.
  if (main && hide_main->value_or(false)) (void)main->hide();
  // The control panel keeps the focus it has, so that the display case appearing at start or at a press
  // in the panel does not take it from under the user; otherwise (the panel hidden, as in pet mode, or
  // another program's window focused) the display case takes it.
  const bool panel_keeps_focus =
      main && main->is_visible().value_or(false) && main->is_focused().value_or(false);
  // The display case's own document asks only as it starts (again after a crash of its web process).
  const bool own_start = args.window() == "pet";
  if (auto shown = own_start ? pet->show_at_start() : pet->show(); !shown) return fail(shown.error());
  if (!panel_keeps_focus) {
    if (auto focused = pet->set_focus(); !focused) return fail(focused.error());
  }

  // By now the window has been shown, so an unreadable state is reported as false and an
  // unreadable position as null; only a missing size fails the command.
  const auto visible = pet->is_visible();
  const auto now_minimized = pet->is_minimized();
  const auto size = pet->outer_size();
  if (!size) return fail(size.error());
  const auto position = pet->outer_position();
  return Json{{"label", "pet"},
              {"visible", visible.value_or(false)},
              {"minimized", now_minimized.value_or(false)},
              {"position", position ? Json{{"x", position->x}, {"y", position->y}} : Json(nullptr)},
              {"size", {{"width", size->width}, {"height", size->height}}}};
}

Result<Json> show_main_window(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto windows = window_system(context);
  if (!windows) return fail(windows.error());
  auto main = (*windows)->window("main");
  if (!main) {
    // A new window starts hidden and has no close handler, so it gets one here; the show below
    // serves both cases.
    auto created = (*windows)->create_window(main_window_definition());
    if (!created) return fail(created.error());
    hide_instead_of_closing(**windows, "main");
    main = *created;
  }
  if (auto shown = main->show(); !shown) return fail(shown.error());
  if (auto focused = main->set_focus(); !focused) return fail(focused.error());
  return nullptr;
}

Result<Json> follow_pointer(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto on = args.required<bool>("on");
  if (!on) return fail(on.error());
  auto windows = window_system(context);
  if (!windows) return fail(windows.error());
  auto window = (*windows)->window(args.window());
  if (!window) return fail("Window not found: " + args.window());
  // False is an answer, not a failure, and is passed on as `global`.
  auto global = window->follow_pointer(*on);
  if (!global) return fail(global.error());
  return Json{{"global", *global}};
}

Result<Json> exit_app(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto windows = window_system(context);
  if (!windows) return fail(windows.error());
  (*windows)->exit(0);
  return nullptr;
}

}  // namespace lumora::window

#include "commands/window/window_commands.hpp"

#include "commands/window/settings_store.hpp"
#include "commands/window/window_definitions.hpp"

namespace lumora::window {
namespace {

constexpr int32_t kOffScreenMargin = 500;

Result<desktop::WindowSystem*> window_system(const runtime::CommandContext& context) {
  if (!context.windows) return fail("No windows are available here");
  return context.windows;
}

// Off-screen as judged against the primary monitor only; unknown position or monitor counts as off.
bool is_off_screen(desktop::Window& window, desktop::WindowSystem& windows) {
  const auto position = window.outer_position();
  const auto monitor = windows.primary_monitor();
  if (!position || !monitor) return true;
  const auto width = static_cast<int64_t>(monitor->size.width);
  const auto height = static_cast<int64_t>(monitor->size.height);
  return position->x < -(kOffScreenMargin - 1) || position->y < -(kOffScreenMargin - 1) ||
         position->x >= width + kOffScreenMargin || position->y >= height + kOffScreenMargin;
}

bool label_starts_with_main(const std::string& label) {
  return label.starts_with("main");
}

}  // namespace

void hide_instead_of_closing(desktop::WindowSystem& windows, std::string_view label) {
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
  if (is_off_screen(*pet, **windows)) {
    const auto saved = read_saved_position(context);
    if (saved && *saved) {
      (void)pet->set_position({(*saved)->x, (*saved)->y});
    } else {
      (void)pet->set_logical_position(20, 20);
    }
  }
  if (auto on_top = pet->set_always_on_top(true); !on_top) return fail(on_top.error());
  if (auto shown = pet->show(); !shown) return fail(shown.error());
  if (auto focused = pet->set_focus(); !focused) return fail(focused.error());
  if (hide_main->value_or(false)) {
    for (const auto& window : (*windows)->windows()) {
      const std::string label = window->label();
      if (label == "main") {
        (void)window->hide();
      } else if (label_starts_with_main(label)) {
        (void)window->close();
      }
    }
  }

  desktop::PhysicalPosition reported{20, 20};
  if (const auto position = pet->outer_position()) {
    reported = *position;
    (void)save_position(context, {position->x, position->y});
  }
  const auto visible = pet->is_visible();
  const auto now_minimized = pet->is_minimized();
  const auto size = pet->outer_size();
  if (!size) return fail(size.error());
  return Json{{"label", "pet"},
              {"visible", visible.value_or(false)},
              {"minimized", now_minimized.value_or(false)},
              {"position", {{"x", reported.x}, {"y", reported.y}}},
              {"size", {{"width", size->width}, {"height", size->height}}}};
}

Result<Json> show_main_window(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto windows = window_system(context);
  if (!windows) return fail(windows.error());
  for (const auto& window : (*windows)->windows()) {
    const std::string label = window->label();
    if (label != "main" && label_starts_with_main(label)) (void)window->close();
  }
  if (auto main = (*windows)->window("main")) {
    if (auto shown = main->show(); !shown) return fail(shown.error());
    if (auto focused = main->set_focus(); !focused) return fail(focused.error());
    return nullptr;
  }
  auto created = (*windows)->create_window(main_window_definition());
  if (!created) return fail(created.error());
  hide_instead_of_closing(**windows, "main");
  return nullptr;
}

Result<Json> exit_app(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto windows = window_system(context);
  if (!windows) return fail(windows.error());
  (*windows)->exit(0);
  return nullptr;
}

}  // namespace lumora::window

// lumora3d: the desktop program. Two GTK windows with web views showing the interface document (the
// display case first, then the control panel), a tray icon, and the core's commands behind them.
// Reads no arguments; TESSO_START_MODE=pet starts with only the display case, and LUMORA_APP_DATA_DIR and
// LUMORA_RESOURCE_DIR choose its directories as they do for lumora3d-cmd. One copy runs per data folder
// (with lumora3d-browser too): a later start shows the running copy's control panel and ends.
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/app_identity.hpp"
#include "app/command_table.hpp"
#include "app/single_copy.hpp"
#include "app/startup_hook.hpp"
#include "app/tray_menu.hpp"
#include "commands/window/window_definitions.hpp"
#include "main/build_config.hpp"
#include "platform/app_directories.hpp"
#include "platform/asset_scope.hpp"
#include "platform/xdg_autostart.hpp"
#include "shells/desktop_gtk/desktop_shell.hpp"
#include "shells/desktop_gtk/main_thread.hpp"
#include "shells/desktop_gtk/test_control.hpp"
#include "shells/desktop_gtk/tray_indicator.hpp"
#include "shells/desktop_gtk/window_backend.hpp"

namespace {
using namespace lumora;

// Ends the process with status 1. std::exit does not unwind main, so the destructors of its local
// objects do not run.
[[noreturn]] void fail_to_build(const std::string& reason) {
  std::cerr << "Lumora3D: building the application failed: " << reason << std::endl;
  std::exit(1);
}

std::vector<shells::desktop_gtk::TrayMenuEntry> tray_entries() {
  std::vector<shells::desktop_gtk::TrayMenuEntry> entries;
  for (const auto& item : app::tray_items()) entries.push_back({item.id, item.label});
  return entries;
}

// Used for both the default window icon and the tray.
std::filesystem::path icon_file(const std::filesystem::path& resource_dir) {
  return resource_dir / "icons" / "lumora3d.png";
}

}  // namespace

int main() {
  const auto started = std::chrono::steady_clock::now();
  const char* start_mode = std::getenv("TESSO_START_MODE");
  auto [data_dir, resource_dir] = platform::program_directories(app::kIdentifier);
  if (!resource_dir) fail_to_build(resource_dir.error());
  if (!data_dir) fail_to_build(data_dir.error());
  // Before the display is opened or anything is written, so a later start touches neither.
  auto claim = app::claim_start(*data_dir, start_mode);
  if (!claim) {
    std::cerr << "Lumora3D: " << claim.error() << std::endl;
    return 1;
  }
  if (!claim->hold) {
    std::cout << claim->notice << std::endl;
    return 0;
  }

  g_set_prgname("lumora3d");
  g_set_application_name(app::kProductName.data());
  shells::desktop_gtk::prefer_x11_backend();
  if (!gtk_init_check(nullptr, nullptr))
    fail_to_build("no display to open (is DISPLAY or WAYLAND_DISPLAY set?)");
  shells::desktop_gtk::report_window_backend();

  GError* icon_error = nullptr;
  if (!gtk_window_set_default_icon_from_file(icon_file(*resource_dir).c_str(), &icon_error)) {
    g_warning("No application icon: %s", icon_error->message);
    g_clear_error(&icon_error);
  }

  const auto scope = platform::AssetScope::for_program(*resource_dir, *data_dir);
  shells::desktop_gtk::DesktopShell shell(scope, *data_dir / "webview", std::string(app::kVersion));

  runtime::CommandContext context{
      .app_data_root = *data_dir,
      .resource_dir = *resource_dir,
      .events = shell.events(),
      .asset_host = app::asset_host_settings(),
  };
  context.windows = &shell.windows();
  context.file_manager = &shell.file_manager();
  platform::XdgAutostart login_autostart(platform::user_config_dir(), platform::executable_path());
  context.login_autostart = &login_autostart;
  runtime::CommandRegistry registry;
  app::register_commands(registry);
  runtime::Dispatcher dispatcher(registry, context);
  shell.serve(dispatcher);

  std::unique_ptr<shells::desktop_gtk::TestControl> test_control;
  const char* control = std::getenv("LUMORA_DESKTOP_TEST_CONTROL");
  if (control && std::string_view(control) == "1") {
    test_control = std::make_unique<shells::desktop_gtk::TestControl>(
        shell.views(),
        shells::desktop_gtk::TrayActions{
            .choose = [&context](const std::string& id) { app::on_tray_item_chosen(id, context); },
            .click = [&shell] { app::on_tray_icon_left_click(shell.windows()); }},
        started);
    shell.observe([&test_control](std::string_view milestone, const std::string& label) {
      test_control->report(milestone, label);
    });
  }

  // The windows exist before the start-up hook runs, display case first.
  for (const auto& definition : {window::pet_window_definition(), window::main_window_definition()}) {
    auto created = shell.windows().create_window(definition);
    if (!created) fail_to_build(created.error());
  }

  std::unique_ptr<shells::desktop_gtk::TrayIndicator> tray;
  app::run_startup_hook(shell.windows(), context, app::is_pet_mode(start_mode), [&] {
    tray = std::make_unique<shells::desktop_gtk::TrayIndicator>(
        icon_file(*resource_dir), std::string(app::kTrayTooltip), tray_entries(),
        [&context](const std::string& id) { app::on_tray_item_chosen(id, context); });
  });
  // Run and awaited on GTK's loop, which drops what comes once it has ended: a start is told its request
  // was taken only when the panel was shown.
  app::answer_later_starts(*claim->hold, context, [](std::function<void()> task) {
    return shells::desktop_gtk::call_on_main<void>([task = std::move(task)]() -> Result<void> {
             task();
             return {};
           })
        .has_value();
  });

  const int code = shell.run();
  claim->hold->stop_serving();
  return code;
}

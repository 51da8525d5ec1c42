// lumora3d-browser: the program with its windows as pages in any browser, served on loopback. Prints the
// two page addresses, then serves until the program is ended. The port comes from LUMORA_BROWSER_PORT
// (unset or 0: any free port); LUMORA_BROWSER_TEST_CONTROL=1 adds the control endpoint for tests;
// LUMORA_APP_DATA_DIR and LUMORA_RESOURCE_DIR choose its directories as they do for lumora3d-cmd. One copy
// runs per data folder (with lumora3d too): a later start shows the running copy's control panel and ends.
#include <malloc.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/app_identity.hpp"
#include "app/command_table.hpp"
#include "app/model_uploads.hpp"
#include "app/single_copy.hpp"
#include "app/startup_hook.hpp"
#include "commands/window/window_definitions.hpp"
#include "main/build_config.hpp"
#include "platform/app_directories.hpp"
#include "platform/asset_scope.hpp"
#include "platform/xdg_autostart.hpp"
#include "shells/browser/browser_shell.hpp"

namespace {
using namespace lumora;

std::optional<uint16_t> port_from_env() {
  const char* value = std::getenv("LUMORA_BROWSER_PORT");
  if (!value || !*value) return 0;
  char* end = nullptr;
  const long port = std::strtol(value, &end, 10);
  if (*end != '\0' || port < 0 || port > 65535) return std::nullopt;
  return static_cast<uint16_t>(port);
}

}  // namespace

int main() {
  // glibc gives each thread that allocates under contention an arena of its own, and every arena keeps
  // what it once held; with dozens of workers taking calls in turn the shell's memory creeps up for
  // hours. Two arenas serve a few calls a second without contention.
  mallopt(M_ARENA_MAX, 2);
  const auto port = port_from_env();
  if (!port) {
    std::cerr << "lumora3d-browser: LUMORA_BROWSER_PORT must be a port number from 0 to 65535\n";
    return 2;
  }
  auto directories = platform::program_directories(app::kIdentifier);
  if (!directories.data) {
    std::cerr << "lumora3d-browser: " << directories.data.error() << '\n';
    return 1;
  }
  // Before the port is taken or anything is written, so a later start touches neither.
  const char* start_mode = std::getenv("TESSO_START_MODE");
  auto claim = app::claim_start(*directories.data, start_mode);
  if (!claim) {
    std::cerr << "lumora3d-browser: " << claim.error() << '\n';
    return 1;
  }
  if (!claim->hold) {
    std::cout << claim->notice << std::endl;
    return 0;
  }

  const char* control = std::getenv("LUMORA_BROWSER_TEST_CONTROL");
  shells::browser::BrowserShell shell({.port = *port, .test_control = control && std::string(control) == "1"},
                                      std::string(app::kVersion));
  auto bound = shell.bind();
  if (!bound) {
    std::cerr << "lumora3d-browser: " << bound.error() << '\n';
    return 1;
  }

  runtime::CommandContext context{
      .app_data_root = std::move(directories.data),
      .resource_dir = std::move(directories.resources),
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

  // The windows exist before the start-up hook runs, display case first.
  (void)shell.windows().create_window(window::pet_window_definition());
  (void)shell.windows().create_window(window::main_window_definition());
  app::run_startup_hook(shell.windows(), context, app::is_pet_mode(start_mode), nullptr);

  const auto scope =
      platform::AssetScope::for_program(context.resource_dir.value_or(std::filesystem::path()),
                                        context.app_data_root.value_or(std::filesystem::path()));
  std::cout << "Lumora3D is running. Open these pages in a browser:\n"
            << "  control panel: " << shell.page_address("main") << "\n"
            << "  display case:  " << shell.page_address("pet") << std::endl;
  // The virtual windows take calls from any thread, as the commands' workers make them.
  app::answer_later_starts(*claim->hold, context, [](const std::function<void()>& task) {
    task();
    return true;
  });
  const int code = shell.run(dispatcher, scope, app::upload_targets(context));
  claim->hold->stop_serving();
  return code;
}

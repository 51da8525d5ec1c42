// What every command may use: the directories it works in and the event sink. Tests build one over a
// temporary directory.
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "desktop/desktop_services.hpp"
#include "desktop/login_autostart.hpp"
#include "desktop/window_system.hpp"
#include "runtime/asset_host_config.hpp"
#include "runtime/event_sink.hpp"
#include "support/files.hpp"
#include "support/in_flight_keys.hpp"
#include "support/result.hpp"

namespace lumora::runtime {

struct CommandContext {
  // The application data directory as determined at start; it may not exist yet.
  Result<std::filesystem::path> app_data_root;
  // The program's resource directory (the executable's directory), holding `models` and `audio`.
  Result<std::filesystem::path> resource_dir;
  EventSink& events;
  AssetHostConfig asset_host{};
  // Figures whose download is running; shared by the download tasks of the async pool.
  InFlightKeys downloads_in_flight{};
  // The shell's windows; absent where there are none (lumora3d-cmd).
  desktop::WindowSystem* windows = nullptr;
  // The desktop's file manager, which shows a file to the user.
  desktop::FileManager* file_manager = nullptr;
  // Starting the program at login, kept in step with the settings record's `autoStart`; absent where the
  // program is not the user's desktop program (lumora3d-cmd).
  desktop::LoginAutostart* login_autostart = nullptr;
  std::function<std::chrono::system_clock::time_point()> clock = [] {
    return std::chrono::system_clock::now();
  };

  // The application data directory, created with all missing parents by whoever needs it first.
  [[nodiscard]] Result<std::filesystem::path> app_data_dir() const {
    if (!app_data_root) return app_data_root;
    return ensure_directory(*app_data_root);
  }

  // Emits an event to every window; a failure is written to standard error and goes no further.
  void emit(std::string_view event, const Json& payload = nullptr) const {
    if (auto sent = events.emit(event, payload); !sent) {
      std::fprintf(stderr, "Failed to emit %.*s: %s\n", static_cast<int>(event.size()), event.data(),
                   sent.error().c_str());
    }
  }
};

}  // namespace lumora::runtime

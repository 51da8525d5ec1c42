// The browser shell: a loopback-only HTTP server that serves the embedded interface document at /main
// and /pet, answers calls at POST /ipc/invoke, streams events and channel messages as server-sent
// events, and serves local files within the asset scope at http://asset.localhost:<port>/. Every call
// carries the per-run token and is checked for its Host (against DNS rebinding) and Origin.
#pragma once

#include <memory>
#include <string>

#include "platform/asset_scope.hpp"
#include "platform/browser/virtual_window_system.hpp"
#include "platform/desktop_services.hpp"
#include "runtime/dispatcher.hpp"

namespace lumora::platform::browser {

struct BrowserShellOptions {
  uint16_t port = 0;          // 0: any free port
  bool test_control = false;  // the /control endpoint, for tests only
};

class BrowserShell {
 public:
  // `version` is the program's, as the pages ask for it.
  BrowserShell(BrowserShellOptions options, std::string version);
  ~BrowserShell();

  // What the core's context needs from the shell.
  [[nodiscard]] runtime::EventSink& events();
  [[nodiscard]] VirtualWindowSystem& windows();
  [[nodiscard]] FileManager& file_manager();

  // Binds 127.0.0.1; the port actually bound, or the system's text.
  [[nodiscard]] Result<uint16_t> bind();
  [[nodiscard]] std::string page_address(std::string_view label) const;
  // Serves until the program is ended (exit_app); the exit code.
  int run(runtime::Dispatcher& dispatcher, const AssetScope& scope);
  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lumora::platform::browser

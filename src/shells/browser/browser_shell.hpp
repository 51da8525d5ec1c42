// The browser shell: a loopback-only HTTP server that serves the embedded interface document at /main
// and /pet, answers calls at POST /ipc/invoke, streams events and channel messages as server-sent
// events, takes files the user picked in the browser at POST /ipc/upload-model (models) and
// /ipc/upload-motion (motions of stored figures), and serves local files
// within the asset scope at http://asset.localhost:<port>/. Every call carries the per-run token and is
// checked for its Host (against DNS rebinding) and Origin before any of its body is read.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/desktop_services.hpp"
#include "platform/asset_scope.hpp"
#include "runtime/dispatcher.hpp"
#include "shells/browser/virtual_window_system.hpp"
#include "support/json.hpp"

namespace lumora::shells::browser {

struct BrowserShellOptions {
  uint16_t port = 0;          // 0: any free port
  bool test_control = false;  // the /control endpoint, for tests only
};

// Where the bytes of an upload go: opened once the request is trusted and its announced size allowed, fed
// the body in pieces as they arrive (on the connection's own worker), then finished into the answer's
// result. Dropped unfinished, as when the upload is cut, it leaves nothing behind.
class UploadSink {
 public:
  virtual ~UploadSink() = default;
  [[nodiscard]] virtual Result<void> append(std::string_view piece) = 0;
  [[nodiscard]] virtual Result<Json> finish() = 0;
  // The finished upload's answer never reached the page, so nothing will ask for what it kept: gives it back.
  virtual void abandon() = 0;
};

struct UploadTarget {
  // The largest body taken; one announced larger is refused unread.
  uint64_t max_bytes = 0;
  // A sink for the file `file_name` of `bytes` bytes, or the text refusing it.
  std::function<Result<std::unique_ptr<UploadSink>>(const std::string& file_name, uint64_t bytes)> open;
};

// The same for a motion, which belongs to the stored figure the request names.
struct MotionUploadTarget {
  uint64_t max_bytes = 0;
  std::function<Result<std::unique_ptr<UploadSink>>(const std::string& figure_id,
                                                    const std::string& file_name, uint64_t bytes)>
      open;
};

struct UploadTargets {
  UploadTarget models;
  MotionUploadTarget motions;
};

class BrowserShell {
 public:
  // `version` is the program's, as the pages ask for it.
  BrowserShell(BrowserShellOptions options, std::string version);
  ~BrowserShell();

  // What the core's context needs from the shell.
  [[nodiscard]] runtime::EventSink& events();
  [[nodiscard]] VirtualWindowSystem& windows();
  [[nodiscard]] desktop::FileManager& file_manager();

  // Binds 127.0.0.1; the port actually bound, or the system's text.
  [[nodiscard]] Result<uint16_t> bind();
  [[nodiscard]] std::string page_address(std::string_view label) const;
  // Serves until the program is ended (exit_app); the exit code. Users' files arrive at `uploads`.
  int run(runtime::Dispatcher& dispatcher, const platform::AssetScope& scope, const UploadTargets& uploads);
  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lumora::shells::browser

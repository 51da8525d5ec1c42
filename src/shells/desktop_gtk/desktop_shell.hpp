// The Linux desktop shell: GTK windows with WebKitGTK web views. Documents post {id, command, args} or
// {id, framework, args} through the script message handler; commands go to the core's dispatcher,
// framework operations to a dispatcher of their own (a native dialog may keep one of its threads waiting
// on the user), and the reply, like every event and channel message, is handed back into the document
// that is concerned.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "desktop/desktop_services.hpp"
#include "desktop/window_system.hpp"
#include "platform/asset_scope.hpp"
#include "runtime/dispatcher.hpp"
#include "runtime/event_sink.hpp"
#include "shells/desktop_gtk/web_views.hpp"

namespace lumora::shells::desktop_gtk {

class DesktopShell {
 public:
  // GTK must be initialised. Web data (local storage) is kept under `web_data_dir`; `version` is the
  // program's, as the documents ask for it.
  DesktopShell(const platform::AssetScope& scope, const std::filesystem::path& web_data_dir,
               std::string version);
  ~DesktopShell();

  [[nodiscard]] runtime::EventSink& events();
  [[nodiscard]] desktop::WindowSystem& windows();
  [[nodiscard]] desktop::FileManager& file_manager();
  [[nodiscard]] WebViews& views();

  // Serves the documents' calls through `dispatcher` from now on; it must outlive the event loop.
  void serve(runtime::Dispatcher& dispatcher);
  // Told when a document has loaded ("loaded") and when it sends its first message ("first-message").
  void observe(std::function<void(std::string_view milestone, const std::string& label)> observer);

  // Runs the event loop until the program is ended; the exit code.
  int run();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lumora::shells::desktop_gtk

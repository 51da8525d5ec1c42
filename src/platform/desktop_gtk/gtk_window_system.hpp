// The program's windows as GTK top-level windows. Every operation runs on GTK's thread (main_thread.hpp);
// positions and sizes cross this interface in physical pixels and are converted with the window's scale
// factor, since GTK works in logical ones.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <mutex>

#include "platform/window_system.hpp"

namespace lumora::platform::desktop_gtk {

// Makes the content of a new window (its web view); called on GTK's thread.
using ContentFactory = std::function<GtkWidget*(const WindowDefinition&)>;

class GtkWindowSystem final : public WindowSystem {
 public:
  explicit GtkWindowSystem(ContentFactory make_content);
  ~GtkWindowSystem() override;

  std::shared_ptr<Window> window(std::string_view label) override;
  std::vector<std::shared_ptr<Window>> windows() override;
  std::optional<Monitor> primary_monitor() override;
  std::vector<Monitor> monitors() override;
  PhysicalPosition cursor_position() override;
  bool tells_window_positions() override;
  Result<std::shared_ptr<Window>> create_window(const WindowDefinition& definition) override;
  void on_close_requested(std::string_view label, std::function<bool()> prevent) override;
  void exit(int code) override;

  // The GTK window of `label`, or null; on GTK's thread.
  GtkWindow* native_window(std::string_view label);

  // Runs GTK's event loop until exit(); the exit code.
  int run();

 private:
  class ShellWindow;
  friend class ShellWindow;

  bool should_prevent_close(const std::string& label);
  void forget(const std::string& label);

  ContentFactory make_content_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<ShellWindow>, std::less<>> windows_;
  std::map<std::string, std::function<bool()>, std::less<>> close_guards_;
  int exit_code_ = 0;
};

}  // namespace lumora::platform::desktop_gtk

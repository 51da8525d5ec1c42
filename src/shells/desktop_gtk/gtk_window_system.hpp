// The program's windows as GTK top-level windows. Every operation runs on GTK's thread (main_thread.hpp);
// positions and sizes cross this interface in physical pixels and are converted with the window's scale
// factor, since GTK works in logical ones.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <mutex>

#include "desktop/window_system.hpp"
#include "shells/desktop_gtk/global_shortcut.hpp"
#include "shells/desktop_gtk/window_reports.hpp"

namespace lumora::shells::desktop_gtk {

// Makes the content of a new window (its web view); called on GTK's thread.
using ContentFactory = std::function<GtkWidget*(const desktop::WindowDefinition&)>;

class GtkWindowSystem final : public desktop::WindowSystem {
 public:
  // The windows' reports of the pointer and of their moves go to `reports`.
  GtkWindowSystem(ContentFactory make_content, WindowReportSinks reports);
  ~GtkWindowSystem() override;

  std::shared_ptr<desktop::Window> window(std::string_view label) override;
  std::vector<std::shared_ptr<desktop::Window>> windows() override;
  std::optional<desktop::Monitor> primary_monitor() override;
  std::vector<desktop::Monitor> monitors() override;
  desktop::PhysicalPosition cursor_position() override;
  bool tells_window_positions() override;
  void hold_global_key(std::optional<desktop::KeyCombination> key, std::function<void()> pressed,
                       std::function<void(desktop::GlobalKeyState)> settled) override;
  bool tells_fullscreen_windows() override;
  Result<std::shared_ptr<desktop::Window>> create_window(
      const desktop::WindowDefinition& definition) override;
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
  WindowReportSinks reports_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<ShellWindow>, std::less<>> windows_;
  std::map<std::string, std::function<bool()>, std::less<>> close_guards_;
  int exit_code_ = 0;
  std::unique_ptr<GlobalShortcut> global_shortcut_;  // made on GTK's thread when first asked for
};

}  // namespace lumora::shells::desktop_gtk

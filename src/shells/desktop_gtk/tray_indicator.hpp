// The tray icon through Ayatana AppIndicator (a StatusNotifierItem on the session bus): the icon, the
// title that tray hosts show as its tooltip, and a menu of text items and separators. AppIndicator
// offers no primary activation: a left click is the tray host's, which opens the menu. Without a tray
// host or a session bus the indicator only logs a warning and the program runs on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lumora::shells::desktop_gtk {

struct TrayMenuEntry {
  std::string id;  // empty for a separator
  std::string label;
};

class TrayIndicator {
 public:
  // On GTK's thread; `chosen` receives the id of a chosen entry, on GTK's thread too.
  TrayIndicator(const std::filesystem::path& icon_file, const std::string& title,
                const std::vector<TrayMenuEntry>& entries, std::function<void(const std::string& id)> chosen);
  ~TrayIndicator();
  TrayIndicator(const TrayIndicator&) = delete;
  TrayIndicator& operator=(const TrayIndicator&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lumora::shells::desktop_gtk

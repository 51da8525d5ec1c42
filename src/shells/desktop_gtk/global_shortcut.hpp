// Holds one key combination for the whole desktop on the program's behalf. Under X11 it grabs the key on
// the root window, with NumLock and CapsLock on or off, and reads its presses through GDK's event filter;
// a key another client holds already is refused by the X server (BadAccess), and so reported as taken.
// In a Wayland session (Xwayland too, which sees no keys meant for Wayland windows) it asks the desktop's
// GlobalShortcuts portal (portal_shortcut.hpp). Everything here runs on GTK's thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "desktop/global_key.hpp"

namespace lumora::shells::desktop_gtk {

class PortalShortcut;

class GlobalShortcut {
 public:
  GlobalShortcut();
  ~GlobalShortcut();
  GlobalShortcut(const GlobalShortcut&) = delete;
  GlobalShortcut& operator=(const GlobalShortcut&) = delete;

  // As desktop::WindowSystem::hold_global_key.
  void hold(std::optional<desktop::KeyCombination> key, std::function<void()> pressed,
            std::function<void(desktop::GlobalKeyState)> settled);

 private:
  class XKeyGrab;
  std::unique_ptr<XKeyGrab> x_grab_;        // on an X server that sees every window
  std::unique_ptr<PortalShortcut> portal_;  // in a Wayland session
};

}  // namespace lumora::shells::desktop_gtk

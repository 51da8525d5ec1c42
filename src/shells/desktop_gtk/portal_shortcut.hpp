// A shortcut of the whole desktop through its GlobalShortcuts portal (org.freedesktop.portal.
// GlobalShortcuts, xdg-desktop-portal 1.15 and later): a session holds the one shortcut, bound with the
// keys as its preferred trigger, and the portal's Activated signal is its press. The desktop may ask the
// user before it binds, so the answer comes later. A desktop whose portal lacks the interface (GNOME 43,
// or no portal at all) has no such shortcuts. A new hold closes the last one's session. On GTK's thread.
#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include "desktop/global_key.hpp"

namespace lumora::shells::desktop_gtk {

class PortalShortcut {
 public:
  PortalShortcut();
  ~PortalShortcut();
  PortalShortcut(const PortalShortcut&) = delete;
  PortalShortcut& operator=(const PortalShortcut&) = delete;

  struct PendingRequest;

  // As desktop::WindowSystem::hold_global_key.
  void hold(std::optional<desktop::KeyCombination> key, std::function<void()> pressed,
            std::function<void(desktop::GlobalKeyState)> settled);

 private:
  using Answer = std::function<void(guint32 response, GVariant* results)>;

  // Calls a method of the portal that answers with a Request's Response signal, which is awaited under the
  // request's `token` (its handle_token among `parameters`).
  void request(const char* method, const std::string& token, GVariant* parameters, Answer answer);
  void open_session(const desktop::KeyCombination& key, uint64_t hold);
  void bind(const desktop::KeyCombination& key, uint64_t hold);
  void close_session(const std::string& session);
  // Tells the current hold's caller, unless `hold` is an earlier one.
  void settle(uint64_t hold, desktop::GlobalKeyState state);
  std::string next_token();

  static void on_activated(GDBusConnection*, const char*, const char*, const char*, const char*,
                           GVariant* parameters, gpointer self);

  GCancellable* cancellable_;                    // cancelled as this goes, for the calls still out
  std::unordered_set<PendingRequest*> pending_;  // requests whose Response has not come
  GDBusConnection* bus_ = nullptr;
  guint activated_subscription_ = 0;
  uint64_t hold_ = 0;  // counts holds: answers for an earlier one are dropped
  uint64_t tokens_ = 0;
  std::string session_;
  std::function<void()> pressed_;
  std::function<void(desktop::GlobalKeyState)> settled_;
};

}  // namespace lumora::shells::desktop_gtk

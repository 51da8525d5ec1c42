// When the display case stands aside for a fullscreen window (a game, a video, a presentation) in front of
// it, and when it comes back: the rule alone, fed what the window system saw and what the user did, so that
// it holds the same whatever watches the desktop.
#pragma once

#include <cstdint>
#include <optional>

namespace lumora::shells {

class FullscreenHiding {
 public:
  // An identifier of the fullscreen window in front, as the window system names it.
  using WindowId = uint64_t;

  // The setting: while off, nothing hides.
  void set_enabled(bool on);
  // The fullscreen window now in front on the case's monitor, or none. Each new one (and its end) is a
  // new spell: what the user chose during the last one no longer holds.
  void set_front(std::optional<WindowId> fullscreen);
  // The user's own show and hide (the tray, the panel, the case's menu) win over the rule: a case the user
  // hid is not brought back, and one the user shows while a fullscreen window is in front stays shown until
  // the spell ends. The program's first show at start is not the user's: while a fullscreen window is in
  // front then, the case waits hidden until the spell ends.
  void show();
  void hide();
  // The case's document asking to be shown as it starts: the first time as the program's show at start,
  // later (the document loaded again) leaving the case as the last show or hide and the spell say.
  void show_at_start();

  // Whether the case is to be shown now.
  [[nodiscard]] bool shown() const;

 private:
  [[nodiscard]] bool covered() const { return enabled_ && front_.has_value(); }

  bool enabled_ = false;
  std::optional<WindowId> front_;
  bool wanted_ = false;  // the last show or hide asked for
  bool ever_shown_ = false;
  bool shown_by_user_in_spell_ = false;
};

}  // namespace lumora::shells

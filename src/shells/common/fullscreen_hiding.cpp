/*
 * Works out whether the case is shown from the last show or hide, the setting and the current
 * fullscreen spell.
 */
#include "shells/common/fullscreen_hiding.hpp"

namespace lumora::shells {

void FullscreenHiding::set_enabled(bool on) {
  enabled_ = on;
}

void FullscreenHiding::set_front(std::optional<WindowId> fullscreen) {
  if (fullscreen == front_) return;
  front_ = fullscreen;
  shown_by_user_in_spell_ = false;
}

void FullscreenHiding::show() {
  // Tested before `ever_shown_` is set, so the first show never counts as the user's choice.
  if (ever_shown_ && covered()) shown_by_user_in_spell_ = true;
  wanted_ = true;
  ever_shown_ = true;
}

void FullscreenHiding::show_at_start() {
  if (!ever_shown_) show();
}

void FullscreenHiding::hide() {
  wanted_ = false;
  shown_by_user_in_spell_ = false;
}

bool FullscreenHiding::shown() const {
  return wanted_ && (!covered() || shown_by_user_in_spell_);
}

}  // namespace lumora::shells

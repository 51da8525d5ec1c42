// The program's two windows, created hidden in this order at start: the display case, then the control panel.
#pragma once

#include "desktop/window_system.hpp"

namespace lumora::window {

// The display case: borderless, transparent, always on top, without a taskbar button. Its document gives
// it its size and place and then shows it, so the size it is made with is never seen: one pixel square.
inline desktop::WindowDefinition pet_window_definition() {
  return {.label = "pet",
          .path = "/pet",
          .width = 1,
          .height = 1,
          .resizable = false,
          .decorations = false,
          .transparent = true,
          .always_on_top = true,
          .skip_taskbar = true,
          .shadow = false,
          .reports_moves = true};
}

// The control panel: an ordinary window, centred.
inline desktop::WindowDefinition main_window_definition() {
  return {.label = "main",
          .path = "/main",
          .width = 1200,
          .height = 800,
          .min_width = 960,
          .min_height = 600,
          .centered = true};
}

}  // namespace lumora::window

// Which monitor a window stands on, one rule for every part of the program that asks (the documents'
// monitor.current, standing aside for a fullscreen window on the same monitor): the monitor holding the
// window's centre, so that a window straddling two counts where most of it stands, whatever its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace lumora::desktop {

// A rectangle on the screen, in whichever pixels its caller uses for all of them.
struct ScreenRect {
  int64_t x = 0;
  int64_t y = 0;
  int64_t width = 0;
  int64_t height = 0;
};

// The index in `monitors` of the first that holds the centre of `window` (its left and top edges count,
// its right and bottom ones belong to the next monitor), or none when the centre is off every monitor.
[[nodiscard]] inline std::optional<size_t> monitor_at_centre(std::span<const ScreenRect> monitors,
                                                             const ScreenRect& window) {
  const int64_t x = window.x + window.width / 2;
  const int64_t y = window.y + window.height / 2;
  for (size_t index = 0; index < monitors.size(); ++index) {
    const ScreenRect& monitor = monitors[index];
    if (x >= monitor.x && y >= monitor.y && x < monitor.x + monitor.width && y < monitor.y + monitor.height)
      return index;
  }
  return std::nullopt;
}

}  // namespace lumora::desktop

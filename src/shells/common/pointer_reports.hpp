// What a shell tells a document of the pointer and of its window's moves without being asked, worked out
// once for every shell: a report only when its point changed, so that a pointer or a window at rest costs
// the document nothing, and the pointer read less often once it rests.
#pragma once

#include <chrono>
#include <optional>

#include "support/json.hpp"

namespace lumora::shells {

// A point in a document's CSS pixels: the window system's logical pixels (GTK's, physical ones divided
// by the window's scale factor), as the web views draw their pages at zoom 1.
struct CssPoint {
  double x = 0;
  double y = 0;
  bool operator==(const CssPoint&) const = default;
};

// {"x", "y"}, the payload of pointer-moved and display-window-moved.
[[nodiscard]] Json point_payload(CssPoint point);

// The last point reported, so that only a changed one is sent again.
class ChangedPoint {
 public:
  // True, remembering `point`, when it differs from the last one taken (or none was).
  [[nodiscard]] bool take(CssPoint point);
  // The next point is reported whatever it is: a document that starts following knows none yet.
  void forget() { last_.reset(); }

 private:
  std::optional<CssPoint> last_;
};

// The pointer for one window's document, from readings of where it is relative to the window (outside
// it too), and when to read it next.
class PointerFollow {
 public:
  // Read this often while the pointer moves: smooth enough for eyes that turn.
  static constexpr std::chrono::milliseconds kMovingInterval{33};
  // And this often once it has rested for a second, so that a pointer left alone costs next to nothing
  // while the eyes still start to follow it within a tenth of a second.
  static constexpr std::chrono::milliseconds kRestingInterval{100};

  // The point to tell the document, or nothing when that is what was last told: a window dragged along
  // under the pointer keeps it where it was.
  [[nodiscard]] std::optional<CssPoint> read(CssPoint pointer_in_window);
  // The wait before the next reading.
  [[nodiscard]] std::chrono::milliseconds next_reading() const;
  // Called when a follow starts: its first reading is told.
  void restart();

 private:
  ChangedPoint told_;
  int unchanged_readings_ = 0;
};

}  // namespace lumora::shells

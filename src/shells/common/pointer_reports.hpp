// What a shell tells a document of the pointer and of its window's moves without being asked, worked out
// once for every shell: the pointer relative to the window, and a report only when its point changed, so
// that a pointer or a window at rest costs the document nothing.
#pragma once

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

// The pointer for one window's document, from readings of where the pointer and the window's top-left
// corner are on the screen.
class PointerFollow {
 public:
  // The pointer relative to the window (outside it too), or nothing when that is what was last told: a
  // window dragged along under the pointer keeps it where it was.
  [[nodiscard]] std::optional<CssPoint> read(CssPoint pointer_on_screen, CssPoint window_origin);
  // Called when a follow starts: its first reading is told.
  void restart() { told_.forget(); }

 private:
  ChangedPoint told_;
};

}  // namespace lumora::shells

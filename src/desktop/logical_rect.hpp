// A rectangle inside a window, in the window's logical pixels from its top-left corner.
#pragma once

#include "support/json.hpp"

namespace lumora::desktop {

struct LogicalRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const LogicalRect&) const = default;
};

// As the documents send it: {"x", "y", "width", "height"}.
inline void to_json(Json& json, const LogicalRect& rect) {
  json = {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}};
}

}  // namespace lumora::desktop

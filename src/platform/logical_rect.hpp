// A rectangle inside a window, in the window's logical pixels from its top-left corner.
#pragma once

namespace lumora::platform {

struct LogicalRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const LogicalRect&) const = default;
};

}  // namespace lumora::platform

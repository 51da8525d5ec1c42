#include "shells/common/pointer_reports.hpp"

namespace lumora::shells {

Json point_payload(CssPoint point) {
  return {{"x", point.x}, {"y", point.y}};
}

bool ChangedPoint::take(CssPoint point) {
  if (last_ == point) return false;
  last_ = point;
  return true;
}

std::optional<CssPoint> PointerFollow::read(CssPoint pointer_on_screen, CssPoint window_origin) {
  const CssPoint relative{pointer_on_screen.x - window_origin.x, pointer_on_screen.y - window_origin.y};
  if (!told_.take(relative)) return std::nullopt;
  return relative;
}

}  // namespace lumora::shells

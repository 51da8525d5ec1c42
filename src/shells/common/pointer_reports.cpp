/*
 * Drops repeated points and counts them to choose the next reading's delay.
 */
#include "shells/common/pointer_reports.hpp"

namespace lumora::shells {
namespace {

// A second of readings at the moving pace.
constexpr int kReadingsBeforeRest = 30;

}  // namespace

Json point_payload(CssPoint point) {
  return {{"x", point.x}, {"y", point.y}};
}

bool ChangedPoint::take(CssPoint point) {
  if (last_ == point) return false;
  last_ = point;
  return true;
}

std::optional<CssPoint> PointerFollow::read(CssPoint pointer_in_window) {
  if (!told_.take(pointer_in_window)) {
    // The count stops at 30, about a second at 33 ms each, so a long rest cannot overflow it.
    if (unchanged_readings_ < kReadingsBeforeRest) ++unchanged_readings_;
    return std::nullopt;
  }
  unchanged_readings_ = 0;
  return pointer_in_window;
}

std::chrono::milliseconds PointerFollow::next_reading() const {
  return unchanged_readings_ < kReadingsBeforeRest ? kMovingInterval : kRestingInterval;
}

void PointerFollow::restart() {
  // Without this, a pointer that had not moved would go unreported.
  told_.forget();
  unchanged_readings_ = 0;
}

}  // namespace lumora::shells

// Which monitor a window stands on: the one holding its centre.
#include "desktop/monitor_at_centre.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace lumora::desktop {
namespace {

TEST(MonitorAtCentre, TheMonitorHoldingTheWindowsCentre) {
  // A 1920 x 1080 monitor with a 2560 x 1440 one to its right, their tops level.
  const std::vector<ScreenRect> monitors = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
  const struct {
    const char* description;
    ScreenRect window;
    std::optional<size_t> monitor;
  } kCases[] = {
      {"wholly on the left", {100, 100, 264, 330}, 0},
      {"wholly on the right", {2500, 100, 264, 330}, 1},
      {"its top-left corner on the left, most of it on the right", {1800, 100, 264, 330}, 1},
      {"its top-left corner on the right's edge", {1920, 100, 264, 330}, 1},
      {"most of it on the left, its right edge beyond", {1700, 100, 264, 330}, 0},
      {"its centre on the line between them belongs to the right", {1788, 100, 264, 330}, 1},
      {"below the left one, beside the taller right one", {1700, 1200, 264, 330}, std::nullopt},
      {"below the left one, its centre on the right one", {1850, 1100, 264, 330}, 1},
      {"left of every monitor", {-400, 100, 264, 330}, std::nullopt},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.description);
    EXPECT_EQ(monitor_at_centre(monitors, row.window), row.monitor);
  }
  EXPECT_EQ(monitor_at_centre({}, {0, 0, 10, 10}), std::nullopt);
}

}  // namespace
}  // namespace lumora::desktop

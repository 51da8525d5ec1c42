// The pointer as a window's document is told it: relative to the window, told again only when that
// changed, and once more whenever a follow starts.
#include "shells/common/pointer_reports.hpp"

#include <gtest/gtest.h>

namespace lumora::shells {
namespace {

TEST(PointerFollow, TellsThePointerRelativeToTheWindowOnlyWhenItChanged) {
  struct Reading {
    const char* description;
    CssPoint pointer;
    CssPoint origin;
    std::optional<CssPoint> told;
  };
  const Reading kReadings[] = {
      {"the first reading is told", {1700, 800}, {1600, 700}, CssPoint{100, 100}},
      {"the pointer at rest is not", {1700, 800}, {1600, 700}, std::nullopt},
      {"left of the window: negative", {1200.5, 810}, {1600, 700}, CssPoint{-399.5, 110}},
      {"below and right of it, beyond its size", {2500, 1070}, {1600, 700}, CssPoint{900, 370}},
      {"the window dragged along under the pointer is not", {2400, 1000}, {1500, 630}, std::nullopt},
      {"the window moved away from the resting pointer is", {2400, 1000}, {1400, 630}, CssPoint{1000, 370}},
  };
  PointerFollow follow;
  for (const auto& row : kReadings) {
    SCOPED_TRACE(row.description);
    EXPECT_EQ(follow.read(row.pointer, row.origin), row.told);
  }
}

TEST(PointerFollow, ARestartedFollowTellsItsFirstReadingEvenWhereThePointerRested) {
  PointerFollow follow;
  ASSERT_TRUE(follow.read({10, 20}, {0, 0}));
  ASSERT_FALSE(follow.read({10, 20}, {0, 0}));
  follow.restart();
  EXPECT_EQ(follow.read({10, 20}, {0, 0}), (CssPoint{10, 20}));
}

TEST(ChangedPoint, TakesOnlyAPointThatDiffersFromTheLast) {
  ChangedPoint moves;
  EXPECT_TRUE(moves.take({1600, 700}));
  EXPECT_FALSE(moves.take({1600, 700}));  // a resize in place
  EXPECT_TRUE(moves.take({1600, 699.5}));
  EXPECT_TRUE(moves.take({1600, 700}));
  moves.forget();
  EXPECT_TRUE(moves.take({1600, 700}));
  EXPECT_EQ(point_payload({-3.5, 2}), (Json{{"x", -3.5}, {"y", 2}}));
}

}  // namespace
}  // namespace lumora::shells

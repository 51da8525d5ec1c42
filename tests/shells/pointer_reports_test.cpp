// The pointer as a window's document is told it: only when it changed, once more whenever a follow
// starts, and read less often once it rests; the window's moves likewise only when it went somewhere.
#include "shells/common/pointer_reports.hpp"

#include <gtest/gtest.h>

namespace lumora::shells {
namespace {

// Checks that a point is passed on only when it differs from the one before, both for pointer
// readings and for window moves. PointerFollow also counts readings that bring no change and slows
// its interval after enough of them; a change or a restart returns it to the quick one.
TEST(PointerFollow, TellsThePointerOnlyWhenItChanged) {
  struct Reading {
    const char* description;
    CssPoint pointer;
    // Empty where the reading must not be passed on.
    std::optional<CssPoint> told;
  };
  const Reading kReadings[] = {
      {"the first reading is told", {100, 100}, CssPoint{100, 100}},
      {"the pointer at rest is not", {100, 100}, std::nullopt},
      {"left of the window: negative", {-399.5, 110}, CssPoint{-399.5, 110}},
      {"a window dragged along under the pointer keeps it where it was", {-399.5, 110}, std::nullopt},
      {"half a pixel is a change", {-399, 110}, CssPoint{-399, 110}},
  };
  // One follow serves all the rows, so each row is judged against the one before it and their
  // order matters.
  PointerFollow follow;
  for (const auto& row : kReadings) {
    SCOPED_TRACE(row.description);
    EXPECT_EQ(follow.read(row.pointer), row.told);
  }
}

TEST(PointerFollow, ARestartedFollowTellsItsFirstReadingEvenWhereThePointerRested) {
  PointerFollow follow;
  ASSERT_TRUE(follow.read({10, 20}));
  ASSERT_FALSE(follow.read({10, 20}));
  follow.restart();
  EXPECT_EQ(follow.read({10, 20}), (CssPoint{10, 20}));
}

TEST(PointerFollow, ReadsLessOftenOnceThePointerRestedASecondAndSoonAgainWhenItMoves) {
  PointerFollow follow;
  EXPECT_EQ(follow.next_reading(), PointerFollow::kMovingInterval);
  (void)follow.read({5, 5});
  // The first reading was a change, so these are unchanged readings 1 to 29, all still at the
  // moving interval. The 30th, after the loop, brings the resting one.
  for (int reading = 1; reading < 30; ++reading) {
    ASSERT_FALSE(follow.read({5, 5}));
    ASSERT_EQ(follow.next_reading(), PointerFollow::kMovingInterval) << "after " << reading << " at rest";
  }
  ASSERT_FALSE(follow.read({5, 5}));
  EXPECT_EQ(follow.next_reading(), PointerFollow::kRestingInterval);
  EXPECT_TRUE(follow.read({6, 5}));
  EXPECT_EQ(follow.next_reading(), PointerFollow::kMovingInterval);

  // Forty unchanged readings are more than the 30 needed, so the restart below begins from the
  // resting interval.
  for (int reading = 0; reading < 40; ++reading) (void)follow.read({6, 5});
  ASSERT_EQ(follow.next_reading(), PointerFollow::kRestingInterval);
  follow.restart();
  EXPECT_EQ(follow.next_reading(), PointerFollow::kMovingInterval);
}

TEST(ChangedPoint, TakesOnlyAPointThatDiffersFromTheLast) {
  ChangedPoint moves;
  EXPECT_TRUE(moves.take({1600, 700}));
  EXPECT_FALSE(moves.take({1600, 700}));  // a resize in place
  EXPECT_TRUE(moves.take({1600, 699.5}));
  EXPECT_TRUE(moves.take({1600, 700}));
  moves.forget();
  // The same point was refused above as a repeat; after forget() there is no last point to compare
  // with.
  EXPECT_TRUE(moves.take({1600, 700}));
  EXPECT_EQ(point_payload({-3.5, 2}), (Json{{"x", -3.5}, {"y", 2}}));
}

}  // namespace
}  // namespace lumora::shells

#include "saver/ExitRules.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

TEST(ExitRules, TheSixthChangedMousePositionEndsTheRun) {
  ExitRules rules;
  for (std::int32_t i = 0; i < kToleratedMouseMoves; ++i) {
    EXPECT_FALSE(rules.CountMouseMove({10 + i, 20})) << "move " << i + 1;
  }
  EXPECT_TRUE(rules.CountMouseMove({100, 20}));
}

// Windows repeats mouse-move messages for a pointer that did not move.
TEST(ExitRules, ARepeatedPositionDoesNotCount) {
  ExitRules rules;
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(rules.CountMouseMove({5, 5}));
  EXPECT_EQ(rules.mouseMoves, 1);
  EXPECT_EQ(rules.lastMouse.x, 5);
  EXPECT_EQ(rules.lastMouse.y, 5);
}

// The first position seen differs from the initial (-1, -1) and counts.
TEST(ExitRules, TheInitialPositionIsNoRealOne) {
  ExitRules rules;
  EXPECT_FALSE(rules.CountMouseMove({-1, 0}));
  EXPECT_EQ(rules.mouseMoves, 1);
  ExitRules fresh;
  EXPECT_FALSE(fresh.CountMouseMove({-1, -1}));
  EXPECT_EQ(fresh.mouseMoves, 0);
}

// The count is never reset: after a refused password every changed position
// asks again, however many there are.
TEST(ExitRules, PastTheToleranceEveryChangeEndsAgain) {
  ExitRules rules;
  for (std::int32_t i = 0; i <= kToleratedMouseMoves; ++i) rules.CountMouseMove({i, 0});
  for (std::int32_t i = 0; i < 1000; ++i) {
    EXPECT_TRUE(rules.CountMouseMove({i % 2, 7}));
  }
  EXPECT_FALSE(rules.CountMouseMove({1, 7}));  // still the same position
}

// A window moved under a still cursor (the desktop's monitors changed) sees
// the cursor at a new client position: that one is a new starting point, and
// only real movement from there counts, once past the tolerance as before.
TEST(ExitRules, APositionAfterTheWindowMovedIsANewStart) {
  ExitRules rules;
  for (std::int32_t i = 0; i < kToleratedMouseMoves; ++i) rules.CountMouseMove({i, 0});
  rules.ForgetMousePosition();
  EXPECT_FALSE(rules.CountMouseMove({900, 400}));
  EXPECT_EQ(rules.mouseMoves, kToleratedMouseMoves);
  EXPECT_FALSE(rules.CountMouseMove({900, 400}));
  EXPECT_TRUE(rules.CountMouseMove({901, 400}));
}

struct PositionCase {
  const char* name;
  std::uint32_t param;
  std::int32_t x;
  std::int32_t y;
};

DRZ_PRINT_CASE_BY_NAME(PositionCase)

class MousePositionOf : public ::testing::TestWithParam<PositionCase> {};

TEST_P(MousePositionOf, Param) {
  const MousePosition position = MousePositionFromParam(GetParam().param);
  EXPECT_EQ(position.x, GetParam().x);
  EXPECT_EQ(position.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(ExitRules, MousePositionOf,
                         ::testing::Values(PositionCase{"Origin", 0x00000000u, 0, 0},
                                           PositionCase{"XLowYHigh", 0x01E00280u, 640, 480},
                                           PositionCase{"LeftOfThePrimaryMonitor", 0x0010FFFFu, -1, 16},
                                           PositionCase{"AboveThePrimaryMonitor", 0x80000020u, 32, -32768}),
                         CaseName<PositionCase>);

struct GraceCase {
  const char* name;
  std::uint32_t creation;
  std::uint32_t now;
  bool mayClose;
};

DRZ_PRINT_CASE_BY_NAME(GraceCase)

class GracePeriod : public ::testing::TestWithParam<GraceCase> {};

TEST_P(GracePeriod, ClosingWithoutPassword) {
  ExitRules rules;
  rules.creationTick = GetParam().creation;
  EXPECT_EQ(rules.MayCloseWithoutPassword(GetParam().now), GetParam().mayClose);
}

INSTANTIATE_TEST_SUITE_P(ExitRules, GracePeriod,
                         ::testing::Values(GraceCase{"RightAfterCreation", 1000, 1000, true},
                                           GraceCase{"ExactlyThreeSeconds", 1000, 4000, true},
                                           GraceCase{"JustAfter", 1000, 4001, false},
                                           GraceCase{"TickCountWrapped", 0xFFFFFC00u, 1000, true},
                                           GraceCase{"WrappedAndLate", 0xFFFFFC00u, 3000, false},
                                           // A clock behind the creation time is a huge difference.
                                           GraceCase{"ClockBehindCreation", 5000, 4999, false}),
                         CaseName<GraceCase>);

TEST(ExitRules, GracePeriodCanBeChanged) {
  ExitRules rules;
  rules.creationTick = 0;
  rules.passwordGraceSeconds = 0;
  EXPECT_TRUE(rules.MayCloseWithoutPassword(0));
  EXPECT_FALSE(rules.MayCloseWithoutPassword(1));
}

TEST(ExitRules, InputEndsOnlyAFullScreenRunWithoutEscapeOnly) {
  ExitRules rules;
  EXPECT_TRUE(rules.InputEnds(true, false));
  EXPECT_FALSE(rules.InputEnds(true, true));
  EXPECT_FALSE(rules.InputEnds(false, false));
  rules.passwordDialogOpen = true;
  EXPECT_FALSE(rules.InputEnds(true, false));
}

}  // namespace

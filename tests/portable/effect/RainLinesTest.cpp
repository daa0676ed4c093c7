/*
 * Drives the falling lines frame by frame and checks their births, speeds and removal. The area
 * sets how many lines may live, and each update takes the elapsed seconds and a fall speed that
 * scales the velocities of new lines. Zero elapsed time leaves the lines at the top edge, which
 * lets a test fill the area before anything moves. The generators have fixed seeds, so each run
 * sees the same lines.
 */
#include "effect/RainLines.h"

#include <gtest/gtest.h>

namespace {

// The share is one line per 10000 square pixels, rounded down: 1024 * 768 / 10000 = 78.6, so 78.
TEST(RainLines, OneLineIsBornPerFrameUpToTheAreasShare) {
  RandomGenerator random(3);
  RainLines lines(random);
  lines.SetArea(1024, 768);
  EXPECT_EQ(lines.MaxLines(), 78);
  for (int frame = 0; frame < 200; ++frame) {
    lines.UpdateLines(0.0f, 1.0f);
    EXPECT_EQ(lines.Lines().Length(), std::min(frame + 1, 78));
  }
  // y points up, so lines start at the area's height and fall with negative velocity.
  for (const RainLine& line : lines.Lines()) {
    EXPECT_FLOAT_EQ(line.position.y, 768.0f);
    EXPECT_GE(line.position.x, 0.0f);
    EXPECT_LT(line.position.x, 1024.0f);
    EXPECT_GE(line.length, 6);
    EXPECT_LT(line.length, 50);
    EXPECT_LE(line.velocity.y, -40.0f);
    EXPECT_GE(line.velocity.y, -150.0f);
  }
}

// A tenth of the fall speed turns the range of 40 to 150 into 4 to 15.
TEST(RainLines, SlowFallSpeedGivesSlowLines) {
  RandomGenerator random(4);
  RainLines lines(random);
  lines.SetArea(1000, 1000);
  for (int frame = 0; frame < 100; ++frame) lines.UpdateLines(0.0f, 0.1f);
  for (const RainLine& line : lines.Lines()) {
    EXPECT_LE(line.velocity.y, -4.0f);
    EXPECT_GE(line.velocity.y, -15.0f);
  }
}

// The survivors are worked out before the long step, from the common start at y = 1000. Only lines
// faster than 1000 / 6.9, about 144.9 px/s, drop out.
TEST(RainLines, LineBelowTheBottomIsDroppedAndOrderKept) {
  RandomGenerator random(5);
  RainLines lines(random);
  lines.SetArea(100, 1000);  // up to 10 lines
  for (int frame = 0; frame < 10; ++frame) lines.UpdateLines(0.0f, 1.0f);
  ASSERT_EQ(lines.Lines().Length(), 10);
  // 6.9 s at 40 to 150 px/s: the fast lines drop below y = 0 (and are gone even
  // though their tails may still show); the slow ones stay, in order.
  std::vector<float> slowSpeeds;
  for (const RainLine& l : lines.Lines()) {
    if (1000.0f + 6.9f * l.velocity.y >= 0.0f) slowSpeeds.push_back(l.velocity.y);
  }
  lines.SetArea(0, 0);  // no births now
  lines.UpdateLines(6.9f, 1.0f);
  // The counts must agree before the loop may index both lists.
  ASSERT_EQ(static_cast<std::size_t>(lines.Lines().Length()), slowSpeeds.size());
  for (std::size_t i = 0; i < slowSpeeds.size(); ++i)
    EXPECT_FLOAT_EQ(lines.Lines()[static_cast<std::int32_t>(i)].velocity.y, slowSpeeds[i]);
}

// SetArea is never called here, so the area a new object starts with must allow no lines.
TEST(RainLines, ZeroAreaGetsNoLines) {
  RandomGenerator random(6);
  RainLines lines(random);
  lines.UpdateLines(0.1f, 1.0f);
  EXPECT_EQ(lines.Lines().Length(), 0);
}

}  // namespace

// Frame deadlines at a target rate: steps of whole periods, a fresh start
// after a long frame, and no waiting at all without a limit.
#include <gtest/gtest.h>

#include "xhack/FrameSchedule.h"

namespace {

TEST(FrameSchedule, StepsByWholePeriodsSoLateWakesDoNotSlowTheRate) {
  FrameSchedule schedule(10);
  EXPECT_DOUBLE_EQ(schedule.NextDeadline(5.0), 5.1);
  EXPECT_DOUBLE_EQ(schedule.NextDeadline(5.104), 5.2);  // woke 4 ms late: the next frame is not pushed back
  EXPECT_DOUBLE_EQ(schedule.NextDeadline(5.2), 5.3);
}

TEST(FrameSchedule, AFrameLongerThanAPeriodStartsAgainFromNowInsteadOfRushing) {
  FrameSchedule schedule(10);
  schedule.NextDeadline(5.0);
  EXPECT_DOUBLE_EQ(schedule.NextDeadline(7.0), 7.1);
}

TEST(FrameSchedule, AClockThatWentBackStartsAgainFromNow) {
  FrameSchedule schedule(10);
  schedule.NextDeadline(5.0);
  EXPECT_DOUBLE_EQ(schedule.NextDeadline(1.0), 1.1);
}

TEST(FrameSchedule, WithoutALimitEveryFrameIsDueAtOnce) {
  FrameSchedule schedule(0);
  EXPECT_DOUBLE_EQ(schedule.NextDeadline(3.0), 3.0);
  EXPECT_DOUBLE_EQ(schedule.NextDeadline(3.001), 3.001);
}

}  // namespace

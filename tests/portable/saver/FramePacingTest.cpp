#include "saver/FramePacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/CaseName.h"

namespace {

// A microsecond counter that moves only when the pacing waits: a wait moves
// it by the share of what was asked that the waiter sleeps, plus a late end
// of its own, a yield by 10 us. Each
// reading of the counter can first be stepped by a scripted amount, as a
// clock that jumps would be.
class WaitDrivenClock final : public ClockSource, public FrameWaiter {
 public:
  mutable std::int64_t micros = 0;
  double sleptShare = 1.0;        // 0.5: each wait wakes halfway through
  std::int64_t lateMicros = 300;  // how much later than asked each wait ends
  std::vector<double> waits;      // seconds asked of each wait
  int yields = 0;
  mutable std::vector<std::int64_t> stepsAtReadings;  // consumed front first

  bool QueryFrequency(std::int64_t& countsPerSecond) const override {
    countsPerSecond = 1000000;
    return true;
  }
  bool QueryCounter(std::int64_t& count) const override {
    if (!stepsAtReadings.empty()) {
      micros += stepsAtReadings.front();
      stepsAtReadings.erase(stepsAtReadings.begin());
    }
    count = micros;
    return true;
  }
  std::uint32_t TickCount() const override { return static_cast<std::uint32_t>(micros / 1000); }

  void Wait(double seconds) override {
    waits.push_back(seconds);
    micros += std::llround(seconds * 1e6 * sleptShare) + lateMicros;
  }
  void YieldTimeSlice() override {
    ++yields;
    micros += 10;
  }
  double Slack() const override { return 0.0005; }
};

struct PeriodCase {
  const char* name;
  std::int32_t index;
  float period;
};

DRZ_PRINT_CASE_BY_NAME(PeriodCase)

class FramePeriodOf : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(FramePeriodOf, Index) { EXPECT_EQ(FramePeriod(GetParam().index), GetParam().period); }

INSTANTIATE_TEST_SUITE_P(FramePacing, FramePeriodOf,
                         ::testing::Values(PeriodCase{"fps10", 0, 0.1f}, PeriodCase{"fps20", 1, 0.05f},
                                           PeriodCase{"fps30", 2, 0.033333335f}, PeriodCase{"fps60", 3, 0.016666668f},
                                           PeriodCase{"fps100", 4, 0.01f}, PeriodCase{"Infinite", 5, 0.0f},
                                           PeriodCase{"AboveTheList", 6, 0.0f},
                                           PeriodCase{"NegativeIsNotAnIndex", -1, 0.0f}),
                         CaseName<PeriodCase>);

// A frame that starts at once blocks for what is left of the period less the
// waiter's slack, then yields only through the last fraction of a
// millisecond, and starts the next period on the clock.
TEST(FramePacing, BlocksForTheRemainderAndYieldsOnlyAtTheEnd) {
  WaitDrivenClock clock;
  FramePacer pacer(clock);
  clock.micros += 20000;  // the frame took 20 ms of its 100
  pacer.Pace(0, clock);
  ASSERT_EQ(clock.waits.size(), 1u);
  EXPECT_NEAR(clock.waits.front(), 0.0795, 1e-6);
  EXPECT_EQ(clock.micros - clock.yields * 10, 100000 - 500 + 300);  // the wait ended 0.2 ms early of the period
  EXPECT_EQ(clock.yields, 20);                                      // 0.2 ms of yields of 10 us
  EXPECT_GE(clock.micros, 100000);
}

// A wait that ends early (the system woke the thread) is followed by another
// wait, not by yields through the rest of the period: yields fill no more
// than the waiter's slack and the shortest wait (0.6 ms).
TEST(FramePacing, AnEarlyWakeWaitsAgain) {
  WaitDrivenClock clock;
  clock.sleptShare = 0.5;
  clock.lateMicros = 0;
  FramePacer pacer(clock);
  pacer.Pace(0, clock);
  EXPECT_GE(clock.waits.size(), 3u);
  EXPECT_LE(clock.yields, 60);
  EXPECT_GE(clock.micros, 100000);
}

// Frames start one period apart on average, whatever each took: a wait that
// ends late shortens the next one, so no lateness adds up over the frames.
TEST(FramePacing, FramesKeepTheRateOnAverage) {
  for (const std::int32_t index : {0, 1, 2, 3, 4}) {
    WaitDrivenClock clock;
    clock.lateMicros = 700;  // later than the slack: each frame ends after its time
    FramePacer pacer(clock);
    const std::int64_t start = clock.micros;
    constexpr int kFrames = 40;
    for (int frame = 0; frame < kFrames; ++frame) {
      clock.micros += 1000 + (frame % 4) * 2000;
      pacer.Pace(index, clock);
    }
    const double period = FramePeriod(index) * 1e6;
    EXPECT_NEAR(static_cast<double>(clock.micros - start), kFrames * period, 1000.0) << "index " << index;
  }
}

// A frame whose own work took longer than the period does not wait, and the
// frame after it gets its whole period: running late is not made up by
// running fast.
TEST(FramePacing, ALongFrameIsNotMadeUpByTheNext) {
  WaitDrivenClock clock;
  FramePacer pacer(clock);
  clock.micros += 250000;
  pacer.Pace(0, clock);
  EXPECT_TRUE(clock.waits.empty());
  const std::int64_t start = clock.micros;
  pacer.Pace(0, clock);
  EXPECT_GE(clock.micros - start, 100000);
}

// A clock that jumps forward while the frame waits ends the wait, and the
// jump is not taken for a late wake: the next frame waits its whole period.
TEST(FramePacing, AClockStepDuringTheWaitIsNotCarriedOver) {
  WaitDrivenClock clock;
  FramePacer pacer(clock);
  clock.stepsAtReadings = {0, 0, 500000};  // start, first reading, after the first wait
  pacer.Pace(0, clock);
  ASSERT_EQ(clock.waits.size(), 1u);
  const std::int64_t start = clock.micros;
  pacer.Pace(0, clock);
  EXPECT_GE(clock.micros - start, 100000);
}

// Readings that do not fall inside the period all start the frame at once,
// without a wait; unpaced indices never wait at all.
struct NoWaitCase {
  const char* name;
  std::int32_t index;
  std::int64_t stepMicros;  // how the clock moved during the frame
};

DRZ_PRINT_CASE_BY_NAME(NoWaitCase)

class FramePacingWithoutWait : public ::testing::TestWithParam<NoWaitCase> {};

TEST_P(FramePacingWithoutWait, StartsTheNextFrameAtOnce) {
  WaitDrivenClock clock;
  FramePacer pacer(clock);
  clock.stepsAtReadings = {GetParam().stepMicros};
  pacer.Pace(GetParam().index, clock);
  EXPECT_TRUE(clock.waits.empty());
  EXPECT_EQ(clock.yields, 0);
  // The clock restarted all the same: the next frame waits a whole period.
  const std::int64_t start = clock.micros;
  pacer.Pace(0, clock);
  EXPECT_GE(clock.micros - start, 100000);
}

INSTANTIATE_TEST_SUITE_P(FramePacing, FramePacingWithoutWait,
                         ::testing::Values(NoWaitCase{"FrameLongerThanThePeriod", 0, 150000},
                                           NoWaitCase{"FrameOfExactlyThePeriod", 4, 10000},
                                           NoWaitCase{"ClockSteppedBackwards", 0, -5000},
                                           NoWaitCase{"ClockSteppedFarBackwards", 0, -3600LL * 1000000},
                                           NoWaitCase{"ClockSteppedFarForwards", 0, 1000000LL * 1000000},
                                           NoWaitCase{"Infinite", 5, 1000}, NoWaitCase{"AboveTheList", 9, 1000},
                                           NoWaitCase{"NegativeIndex", -3, 1000}),
                         CaseName<NoWaitCase>);

TEST(FramePacing, PeriodIsOverOutsideZeroToThePeriod) {
  EXPECT_FALSE(FramePeriodIsOver(0.0f, 0.1f));
  EXPECT_FALSE(FramePeriodIsOver(0.099f, 0.1f));
  EXPECT_TRUE(FramePeriodIsOver(0.1f, 0.1f));
  EXPECT_TRUE(FramePeriodIsOver(-0.001f, 0.1f));
  EXPECT_TRUE(FramePeriodIsOver(std::numeric_limits<float>::quiet_NaN(), 0.1f));
  EXPECT_TRUE(FramePeriodIsOver(std::numeric_limits<float>::infinity(), 0.1f));
}

}  // namespace

#include "saver/FramePacing.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/CaseName.h"

namespace {

// A clock on a microsecond counter that only moves when the code under test
// sleeps: a sleep of n ms moves it n ms, a zero sleep (a yield) 100 us.
class SleepDrivenClock final : public ClockSource {
 public:
  std::int64_t micros = 0;
  std::vector<std::uint32_t> sleeps;

  bool QueryFrequency(std::int64_t& countsPerSecond) const override {
    countsPerSecond = 1000000;
    return true;
  }
  bool QueryCounter(std::int64_t& count) const override {
    count = micros;
    return true;
  }
  std::uint32_t TickCount() const override { return static_cast<std::uint32_t>(micros / 1000); }

  SleepFunction Sleeper() {
    return [this](std::uint32_t ms) {
      sleeps.push_back(ms);
      micros += ms == 0 ? 100 : std::int64_t{ms} * 1000;
    };
  }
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
                                           PeriodCase{"fps30", 2, 0.033333335f},
                                           PeriodCase{"fps60", 3, 0.016666668f}, PeriodCase{"fps100", 4, 0.01f},
                                           PeriodCase{"Infinite", 5, 0.0f},
                                           PeriodCase{"AboveTheList", 6, 0.0f},
                                           PeriodCase{"NegativeIsNotAnIndex", -1, 0.0f}),
                         CaseName<PeriodCase>);

TEST(FramePacing, HalfOfTheRemainingPeriodInWholeMilliseconds) {
  EXPECT_EQ(HalfRemainingMilliseconds(0.1f, 0.0f), 50u);
  EXPECT_EQ(HalfRemainingMilliseconds(1.0f / 30.0f, 0.0f), 16u);  // 16.67 ms
  EXPECT_EQ(HalfRemainingMilliseconds(0.01f, 0.0085f), 0u);        // 0.75 ms
  EXPECT_EQ(HalfRemainingMilliseconds(0.01f, 0.02f), 0u);          // already late
}

// A frame that starts at once waits half the period in one sleep, then yields
// until the period is over, and starts the next period on the clock.
TEST(FramePacing, SleepsHalfThenYieldsUntilThePeriodEnds) {
  SleepDrivenClock clock;
  Stopwatch frameClock(clock);
  clock.micros += 20000;  // the frame took 20 ms of its 100
  PaceFrame(frameClock, 0, clock.Sleeper());
  ASSERT_FALSE(clock.sleeps.empty());
  EXPECT_EQ(clock.sleeps.front(), 40u);
  for (std::size_t i = 1; i < clock.sleeps.size(); ++i) EXPECT_EQ(clock.sleeps[i], 0u) << "sleep " << i;
  EXPECT_EQ(clock.micros, 100000);  // 20 + 40 ms, then 400 yields of 0.1 ms
  EXPECT_NEAR(frameClock.ElapsedSeconds(), 0.0, 1e-9);
}

TEST(FramePacing, AFrameLongerThanThePeriodDoesNotWait) {
  SleepDrivenClock clock;
  Stopwatch frameClock(clock);
  clock.micros += 150000;
  PaceFrame(frameClock, 0, clock.Sleeper());
  EXPECT_TRUE(clock.sleeps.empty());
  EXPECT_NEAR(frameClock.ElapsedSeconds(), 0.0, 1e-9);  // restarted all the same
}

TEST(FramePacing, UnpacedIndicesNeverSleep) {
  for (const std::int32_t index : {5, 9, -3}) {
    SleepDrivenClock clock;
    Stopwatch frameClock(clock);
    clock.micros += 1000;
    PaceFrame(frameClock, index, clock.Sleeper());
    EXPECT_TRUE(clock.sleeps.empty()) << "index " << index;
    EXPECT_NEAR(frameClock.ElapsedSeconds(), 0.0, 1e-9);
  }
}

// Frames held to 60 per second start one period apart, however long each took.
TEST(FramePacing, ConsecutiveFramesStartOnePeriodApart) {
  SleepDrivenClock clock;
  Stopwatch frameClock(clock);
  std::vector<std::int64_t> starts;
  for (const std::int64_t work : {1000, 7000, 16000, 3000}) {
    clock.micros += work;
    PaceFrame(frameClock, 3, clock.Sleeper());
    starts.push_back(clock.micros);
  }
  for (std::size_t i = 1; i < starts.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(starts[i] - starts[i - 1]), 16666.7, 100.0) << "frame " << i;
  }
}

}  // namespace

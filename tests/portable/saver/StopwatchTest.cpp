#include "saver/Stopwatch.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

// A clock whose readings the test sets; the counter can be missing or fail
// from some read on.
class ScriptedClock final : public ClockSource {
 public:
  bool hasCounter = true;
  std::int64_t frequency = 1000000;   // 1 MHz
  mutable int counterReadsLeft = -1;  // -1: the counter never fails
  std::int64_t count = 0;
  std::uint32_t tick = 0;

  bool QueryFrequency(std::int64_t& countsPerSecond) const override {
    countsPerSecond = frequency;
    return hasCounter;
  }
  bool QueryCounter(std::int64_t& value) const override {
    if (!hasCounter || counterReadsLeft == 0) return false;
    if (counterReadsLeft > 0) --counterReadsLeft;
    value = count;
    return true;
  }
  std::uint32_t TickCount() const override { return tick; }
};

TEST(Stopwatch, ReadsZeroRightAfterRestart) {
  ScriptedClock clock;
  clock.count = 123456;
  clock.tick = 5000;
  Stopwatch watch(clock);
  EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 0.0);
}

TEST(Stopwatch, CounterGivesFractionsOfATick) {
  ScriptedClock clock;
  Stopwatch watch(clock);
  clock.count = 250;  // 0.25 ms: below the tick's resolution
  clock.tick = 0;
  EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 0.00025);
}

struct NoCounterCase {
  const char* name;
  bool hasCounter;
  std::int64_t frequency;
};

DRZ_PRINT_CASE_BY_NAME(NoCounterCase)

class WithoutCounter : public ::testing::TestWithParam<NoCounterCase> {};

TEST_P(WithoutCounter, ReadsTheTickCountInItsSteps) {
  ScriptedClock clock;
  clock.hasCounter = GetParam().hasCounter;
  clock.frequency = GetParam().frequency;
  clock.tick = 1000;
  Stopwatch watch(clock);
  clock.count = 999999999;  // ignored: the counter is not used
  clock.tick = 1016;
  EXPECT_FLOAT_EQ(static_cast<float>(watch.ElapsedSeconds()), 0.016f);
}

INSTANTIATE_TEST_SUITE_P(Stopwatch, WithoutCounter,
                         ::testing::Values(NoCounterCase{"QueryFails", false, 1000000},
                                           NoCounterCase{"FrequencyZero", true, 0}),
                         CaseName<NoCounterCase>);

TEST(Stopwatch, TickWrapStillGivesTheElapsedTime) {
  ScriptedClock clock;
  clock.hasCounter = false;
  clock.tick = 4294967295u - 500;  // half a second before the wrap
  Stopwatch watch(clock);
  clock.tick = 700;
  // (4294967295 - start) + now: 1200 ms, within a millisecond of the truth.
  EXPECT_NEAR(watch.ElapsedSeconds(), 1.2, 0.0011);
}

TEST(Stopwatch, CounterFailingLaterDropsToTicksForGood) {
  ScriptedClock clock;
  clock.tick = 100;
  Stopwatch watch(clock);  // one counter read in Restart
  clock.counterReadsLeft = 1;
  clock.count = 2000000;
  clock.tick = 2100;
  EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 2.0);  // counter path
  clock.count = 99000000;                         // the counter is no longer read...
  clock.tick = 3100;
  EXPECT_FLOAT_EQ(static_cast<float>(watch.ElapsedSeconds()), 3.0f);  // ...the tick count is
  clock.counterReadsLeft = -1;
  watch.Restart();  // stays in tick mode even though the counter works again
  clock.count = 0;
  clock.tick = 3600;
  EXPECT_FLOAT_EQ(static_cast<float>(watch.ElapsedSeconds()), 0.5f);
}

TEST(Stopwatch, CounterFailingAtRestartDropsToTicks) {
  ScriptedClock clock;
  clock.counterReadsLeft = 0;
  Stopwatch watch(clock);
  clock.counterReadsLeft = -1;
  clock.count = 5000000;
  clock.tick = 250;
  EXPECT_FLOAT_EQ(static_cast<float>(watch.ElapsedSeconds()), 0.25f);
}

struct LongIntervalCase {
  const char* name;
  std::int64_t countDifference;
  std::uint32_t tickDifference;
  double expected;
};

DRZ_PRINT_CASE_BY_NAME(LongIntervalCase)

class LongInterval : public ::testing::TestWithParam<LongIntervalCase> {};

// At 2^32 counts and more the counter is checked against the tick count.
TEST_P(LongInterval, IsCrossCheckedAgainstTheTickCount) {
  const LongIntervalCase& c = GetParam();
  ScriptedClock clock;
  clock.frequency = 1000000000;  // 1 GHz: 2^32 counts are about 4.3 s
  Stopwatch watch(clock);
  clock.count = c.countDifference;
  clock.tick = c.tickDifference;
  EXPECT_FLOAT_EQ(static_cast<float>(watch.ElapsedSeconds()), static_cast<float>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Stopwatch, LongInterval,
                         ::testing::Values(
                             // Just below 2^32 counts: the counter is believed whatever the ticks say.
                             LongIntervalCase{"BelowTheLimit", (std::int64_t{1} << 32) - 1, 1, 4.294967295},
                             // Counter and ticks agree: the counter's value.
                             LongIntervalCase{"Agreeing", 5000000000, 5000, 5.0},
                             // Counter claims 10 s where the ticks saw 4 s: more than twice, ticks win.
                             LongIntervalCase{"CounterJumped", 10000000000, 4000, 4.0},
                             // Exactly twice the tick time is still believed.
                             LongIntervalCase{"ExactlyTwice", 10000000000, 5000, 10.0}),
                         CaseName<LongIntervalCase>);

TEST(Stopwatch, NegativeCounterDifferenceIsReturnedAsItIs) {
  ScriptedClock clock;
  clock.count = 1000000;
  Stopwatch watch(clock);
  clock.count = 500000;
  EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), -0.5);
}

TEST(Stopwatch, HasElapsedIsStrict) {
  ScriptedClock clock;
  clock.frequency = 1000;
  Stopwatch watch(clock);
  clock.count = 2000;
  EXPECT_FALSE(watch.HasElapsed(2.0f));
  clock.count = 2001;
  EXPECT_TRUE(watch.HasElapsed(2.0f));
}

TEST(Stopwatch, SystemClockMovesForward) {
  Stopwatch watch;
  const double first = watch.ElapsedSeconds();
  EXPECT_GE(first, 0.0);
  EXPECT_LT(first, 1.0);
  EXPECT_GE(watch.ElapsedSeconds(), first);
}

}  // namespace

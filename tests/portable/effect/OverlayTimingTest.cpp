#include "effect/OverlayTiming.h"

#include <gtest/gtest.h>

#include "support/FakeClock.h"

namespace {

TEST(OverlayTiming, IntroMessageFadesFrom6To8SecondsAndStopsAfter8) {
  FakeClock clock;
  Stopwatch sceneClock(clock);
  OverlayFade f = IntroMessageFade(sceneClock);
  EXPECT_TRUE(f.draw);
  EXPECT_FLOAT_EQ(f.alpha, 1.0f);

  clock.AdvanceSeconds(7.0);
  f = IntroMessageFade(sceneClock);
  EXPECT_TRUE(f.draw);
  EXPECT_FLOAT_EQ(f.alpha, 0.5f);

  clock.AdvanceSeconds(1.0);  // exactly 8.0: still drawn, at opacity 0
  f = IntroMessageFade(sceneClock);
  EXPECT_TRUE(f.draw);
  EXPECT_NEAR(f.alpha, 0.0f, 1e-6f);

  clock.AdvanceSeconds(0.001);
  EXPECT_FALSE(IntroMessageFade(sceneClock).draw);
}

TEST(OverlayTiming, LogoClockStartsAtFirstUseAndFadesFrom5To6_5) {
  FakeClock clock;
  FirstUseStopwatch logoClock(clock);
  clock.AdvanceSeconds(100.0);  // time before the first call does not count
  EXPECT_FLOAT_EQ(LogoFade(logoClock).alpha, 1.0f);

  clock.AdvanceSeconds(5.75);
  OverlayFade f = LogoFade(logoClock);
  EXPECT_TRUE(f.draw);
  EXPECT_FLOAT_EQ(f.alpha, 0.5f);

  clock.AdvanceSeconds(0.76);
  EXPECT_FALSE(LogoFade(logoClock).draw);
}

TEST(OverlayTiming, FrameCounterShowsTheLastFullSecond) {
  FakeClock clock;
  FrameRateCounter counter(clock);
  // 30 frames a second, each counted once...
  std::int32_t shown = 0;
  for (int frame = 0; frame < 30; ++frame) {
    shown = counter.Count();
    EXPECT_EQ(shown, 0);
    clock.AdvanceSeconds(1.0 / 30.0 + 1e-5);
  }
  shown = counter.Count();
  EXPECT_EQ(shown, 31);  // the frames of the first second and this one
  // ...and in hallucinogenic mode every frame is drawn, and counted, twice.
  for (int frame = 0; frame < 30; ++frame) {
    counter.Count();
    shown = counter.Count();
    clock.AdvanceSeconds(1.0 / 30.0 + 1e-5);
  }
  shown = counter.Count();
  EXPECT_EQ(shown, 61);
}

TEST(OverlayTiming, DateAndTimeSwapLinesByMinuteParity) {
  const DateTimeRows odd = DateTimeRowsForMinute(7);  // 12:07
  EXPECT_FLOAT_EQ(odd.dateY, 47.0f);
  EXPECT_FLOAT_EQ(odd.timeY, 48.0f);
  const DateTimeRows even = DateTimeRowsForMinute(8);  // 12:08
  EXPECT_FLOAT_EQ(even.dateY, 48.0f);
  EXPECT_FLOAT_EQ(even.timeY, 47.0f);
}

}  // namespace

/*
 * Turns clock readings into layer opacities and a frame count, and a minute's parity into row
 * heights.
 */
#include "effect/OverlayTiming.h"

namespace {
constexpr float kMessageEnd = 8.0f, kMessageFadeStart = 6.0f;
constexpr float kLogoEnd = 6.5f, kLogoFadeStart = 5.0f;
constexpr float kCountPeriod = 1.0f;
constexpr float kUpperRow = 48.0f, kLowerRow = 47.0f;

// Opacity falls linearly from fadeStart to end: the intro message at 7 seconds gets 1 - (7 - 6) /
// (8 - 6) = 0.5.
OverlayFade FadeOut(Stopwatch& clock, float end, float fadeStart) {
  if (clock.HasElapsed(end)) return {false, 0.0f};
  float alpha = 1.0f;
  if (clock.HasElapsed(fadeStart)) {
    const auto elapsed = static_cast<float>(clock.ElapsedSeconds());
    alpha = 1.0f - (elapsed - fadeStart) / (end - fadeStart);
  }
  return {true, alpha};
}
}  // namespace

OverlayFade IntroMessageFade(Stopwatch& sceneClock) { return FadeOut(sceneClock, kMessageEnd, kMessageFadeStart); }

OverlayFade LogoFade(FirstUseStopwatch& logoClock) { return FadeOut(logoClock.Get(), kLogoEnd, kLogoFadeStart); }

std::int32_t FrameRateCounter::Count() {
  counted_ += 1;
  Stopwatch& clock = clock_.Get();
  // The drawing that finds the second over is counted in the total shown, and the next period
  // starts from that moment.
  if (clock.HasElapsed(kCountPeriod)) {
    clock.Restart();
    shown_ = counted_;
    counted_ = 0;
  }
  return shown_;
}

DateTimeRows DateTimeRowsForMinute(std::int32_t minute) {
  if (minute % 2 == 0) return {kUpperRow, kLowerRow};
  return {kLowerRow, kUpperRow};
}

#include "saver/FramePacing.h"

#include <array>

namespace {
constexpr float kMillisecondsPerSecond = 1000.0f;

// Seconds per frame for "10 fps", "20 fps", "30 fps", "60 fps" and "100 fps".
constexpr std::array<float, kUnpacedFrameRateIndex> kFramePeriods = {0.1f, 0.05f, 1.0f / 30.0f, 1.0f / 60.0f,
                                                                     0.01f};
}  // namespace

float FramePeriod(std::int32_t frameRateIndex) {
  if (frameRateIndex < 0 || frameRateIndex >= kUnpacedFrameRateIndex) return 0.0f;
  return kFramePeriods[static_cast<std::size_t>(frameRateIndex)];
}

std::uint32_t HalfRemainingMilliseconds(float period, float elapsed) {
  const float half = (period * kMillisecondsPerSecond - elapsed * kMillisecondsPerSecond) / 2.0f;
  return half > 0.0f ? static_cast<std::uint32_t>(half) : 0u;
}

void PaceFrame(Stopwatch& frameClock, std::int32_t frameRateIndex, const SleepFunction& sleep) {
  const float period = FramePeriod(frameRateIndex);
  const auto elapsed = static_cast<float>(frameClock.ElapsedSeconds());
  if (period > 0.0f && elapsed < period) {
    sleep(HalfRemainingMilliseconds(period, elapsed));
    while (static_cast<float>(frameClock.ElapsedSeconds()) < period) sleep(0);
  }
  frameClock.Restart();
}

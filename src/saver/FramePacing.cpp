#include "saver/FramePacing.h"

#include <array>

namespace {
// Seconds per frame for "10 fps", "20 fps", "30 fps", "60 fps" and "100 fps".
constexpr std::array<float, kUnpacedFrameRateIndex> kFramePeriods = {0.1f, 0.05f, 1.0f / 30.0f, 1.0f / 60.0f, 0.01f};

// Waits shorter than this are not worth a trip through the kernel; the rest
// of the period is yielded instead.
constexpr double kShortestWaitSeconds = 0.0001;
}  // namespace

float FramePeriod(std::int32_t frameRateIndex) {
  if (frameRateIndex < 0 || frameRateIndex >= kUnpacedFrameRateIndex) return 0.0f;
  return kFramePeriods[static_cast<std::size_t>(frameRateIndex)];
}

bool FramePeriodIsOver(float elapsed, float period) { return !(elapsed >= 0.0f && elapsed < period); }

FramePacer::FramePacer(const ClockSource& source) : frameClock_(source) {}

void FramePacer::Pace(std::int32_t frameRateIndex, FrameWaiter& waiter) {
  const float period = FramePeriod(frameRateIndex);
  const float target = period - lateness_;
  lateness_ = 0.0f;
  if (period > 0.0f && !FramePeriodIsOver(static_cast<float>(frameClock_.ElapsedSeconds()), target)) {
    float elapsed = 0.0f;
    for (;;) {
      elapsed = static_cast<float>(frameClock_.ElapsedSeconds());
      if (FramePeriodIsOver(elapsed, target)) break;
      const double block = static_cast<double>(target - elapsed) - waiter.Slack();
      if (block >= kShortestWaitSeconds) {
        waiter.Wait(block);
      } else {
        waiter.YieldTimeSlice();
      }
    }
    // A clock step during the wait makes no lateness: it is not the waiter's.
    if (elapsed >= target && elapsed - target < period) lateness_ = elapsed - target;
  }
  frameClock_.Restart();
}

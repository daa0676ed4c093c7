#pragma once
// Frame pacing of the saver loop: the target frame rates as frame periods, and
// the wait that holds one loop turn to its period. The wait sleeps for half of
// what is left of the period, then yields in zero-length sleeps until the
// period is over, so the frame starts close to its time without oversleeping
// on a coarse system timer.

#include <cstdint>
#include <functional>

#include "saver/Stopwatch.h"

// The first frame-rate index that is not paced ("Infinite").
inline constexpr std::int32_t kUnpacedFrameRateIndex = 5;

// Seconds per frame for a frame-rate index: 10, 20, 30, 60 and 100 frames per
// second for the indices 0 to 4. 0 for "Infinite" and for any index outside
// the list, which the loop draws unpaced.
float FramePeriod(std::int32_t frameRateIndex);

// Whole milliseconds of the first sleep: half of what is left of the period.
std::uint32_t HalfRemainingMilliseconds(float period, float elapsed);

// Sleeps through a system sleep of whole milliseconds (0 yields the time slice).
using SleepFunction = std::function<void(std::uint32_t milliseconds)>;

// Waits until the frame clock has run for the period of frameRateIndex, then
// restarts it. A frame that already took the period or longer does not wait.
void PaceFrame(Stopwatch& frameClock, std::int32_t frameRateIndex, const SleepFunction& sleep);

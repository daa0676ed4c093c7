#pragma once
// Frame pacing of the saver loop: the target frame rates as frame periods, and
// the pacer that holds each loop turn to its period. The wait blocks in the
// kernel for what is left of the period less the waiter's slack, as often as
// needed, and yields the time slice only through that last slack, so the frame
// starts close to its time without oversleeping and without spinning a core.

#include <cstdint>

#include "saver/Stopwatch.h"

// The first frame-rate index that is not paced ("Infinite").
inline constexpr std::int32_t kUnpacedFrameRateIndex = 5;

// Seconds per frame for a frame-rate index: 10, 20, 30, 60 and 100 frames per
// second for the indices 0 to 4. 0 for "Infinite" and for any index outside
// the list, which the loop draws unpaced.
float FramePeriod(std::int32_t frameRateIndex);

// How the pacing waits. The system's waiter blocks on a timer or sleeps;
// tests give one that moves a clock of their own.
class FrameWaiter {
 public:
  virtual ~FrameWaiter() = default;
  // Blocks for about the given seconds (more than 0), off the processor. It
  // may end early (the pacing then waits again) or late (the pacing takes
  // the lateness off the next frame).
  virtual void Wait(double seconds) = 0;
  // Gives up the rest of the time slice and returns at once when nothing else
  // waits to run.
  virtual void YieldTimeSlice() = 0;
  // Seconds before the end of a period at which the pacing stops waiting
  // and yields instead: about how late this waiter's waits usually end.
  virtual double Slack() const = 0;
};

// Whether a frame that has run for the elapsed seconds has used up its
// period. A clock that stepped backwards (negative), or a reading that is not
// a number, counts as over: the frame then starts at once instead of
// waiting for a span that cannot be trusted.
bool FramePeriodIsOver(float elapsed, float period);

// Holds the loop's turns to the target frame rate on the frame clock, which
// starts when the pacer is made. A wait that ends late (a busy system wakes
// the thread a little after its time) shortens the next frame's wait by as
// much, up to one period, so that the frames keep the rate on average; a
// frame whose own work took the period or longer does not wait.
class FramePacer {
 public:
  explicit FramePacer(const ClockSource& source = SystemClock());

  // Waits until the frame clock has run for the period of frameRateIndex
  // (less the last wait's late end), then restarts it.
  void Pace(std::int32_t frameRateIndex, FrameWaiter& waiter);

 private:
  Stopwatch frameClock_;
  float lateness_ = 0.0f;  // seconds the last wait ran past its target, 0 to one period
};

#pragma once
// When the 2D layers show and how opaque they are: the intro message during
// the first 8 seconds of the scene (fading out from 6 s), the logo during the
// first 6.5 seconds of its own clock (fading out from 5 s), the frame counter
// of the frame-rate overlay, and which of the date and time lines is on top.
// All clocks read an injectable clock source, so the timing can be driven.

#include <cstdint>

#include "saver/Stopwatch.h"

struct OverlayFade {
  bool draw;    // false once the layer's time is over
  float alpha;  // opacity, 1 before the fade
};

// The intro message's fade on the scene clock: drawn until the clock has
// passed 8 seconds (so still drawn, at opacity 0, at exactly 8).
OverlayFade IntroMessageFade(Stopwatch& sceneClock);

// The logo's fade on its own clock, which starts at the first call.
OverlayFade LogoFade(FirstUseStopwatch& logoClock);

// Frames counted per second of its own clock (started at the first count).
class FrameRateCounter {
 public:
  explicit FrameRateCounter(const ClockSource& source) : clock_(source) {}
  // Counts one drawing and returns the frames of the last full second (0
  // until the first second has passed).
  std::int32_t Count();

 private:
  FirstUseStopwatch clock_;
  std::int32_t counted_ = 0;  // drawings in the running second
  std::int32_t shown_ = 0;    // drawings in the last full second
};

// The rows of the date/time overlay (in the 100 x 50 overlay space): on an
// even minute the date is above the time, on an odd one below it.
struct DateTimeRows {
  float dateY;
  float timeY;
};
DateTimeRows DateTimeRowsForMinute(std::int32_t minute);

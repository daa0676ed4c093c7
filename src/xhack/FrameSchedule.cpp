#include "xhack/FrameSchedule.h"

FrameSchedule::FrameSchedule(int framesPerSecond) : period_(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0) {}

double FrameSchedule::NextDeadline(double now) {
  if (period_ <= 0.0) return now;
  // The first frame, and a frame more than a period behind its deadline (or a
  // clock that went back), start the steps from now.
  if (!started_ || now - deadline_ > period_ || now < deadline_ - period_) deadline_ = now;
  started_ = true;
  deadline_ += period_;
  return deadline_;
}

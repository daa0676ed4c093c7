#pragma once
// When the next frame is due at a target frame rate. Deadlines step by whole
// periods from the first frame, so waits that end a little late do not slow
// the rate down; a frame that ran later than a whole period starts the steps
// again from now instead of rushing frames to catch up.

class FrameSchedule {
 public:
  // Frames per second; 0 or less: no limit, every frame is due at once.
  explicit FrameSchedule(int framesPerSecond);

  // The moment (seconds on the caller's monotonic clock) at which the frame
  // after the one that starts at now is due.
  double NextDeadline(double now);

 private:
  double period_;          // seconds, 0 without a limit
  double deadline_ = 0.0;  // of the frame that starts now
  bool started_ = false;
};

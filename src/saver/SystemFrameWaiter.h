#pragma once
// The frame pacing's waits on Windows. For its lifetime the system timer runs
// at its finest resolution (1 ms), so that sleeps and timers end close to
// their time; waits block on a high-resolution waitable timer where the
// system has one (Windows 10 1803 and later) and otherwise sleep whole
// milliseconds. Either way the thread is off the processor while it waits.

#include <windows.h>

#include "COMMON/OwnedHandle.h"
#include "saver/FramePacing.h"

class SystemFrameWaiter final : public FrameWaiter {
 public:
  SystemFrameWaiter();
  ~SystemFrameWaiter() override;
  SystemFrameWaiter(const SystemFrameWaiter&) = delete;
  SystemFrameWaiter& operator=(const SystemFrameWaiter&) = delete;

  void Wait(double seconds) override;
  void YieldTimeSlice() override;
  double Slack() const override;

  bool HasHighResolutionTimer() const { return timer_.IsValid(); }

 private:
  OwnedHandle timer_;        // the high-resolution timer, or none where there is none
  bool finerTimer_ = false;  // the system timer's resolution was raised and is restored
};

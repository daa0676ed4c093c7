#include "saver/SystemFrameWaiter.h"

#include <mmsystem.h>

#include <cmath>

namespace {

// Asks CreateWaitableTimerEx for a timer that keeps its time to a fraction of
// a millisecond; systems before Windows 10 1803 refuse the flag.
constexpr DWORD kHighResolutionTimerFlag = 0x00000002;

constexpr UINT kFinestTimerMilliseconds = 1;

// A high-resolution timer ends within about a tenth of a millisecond, so the
// pacing yields through the last half millisecond. Sleeps come in whole
// milliseconds: they are rounded up and may end up to a millisecond or two
// late, which the pacing takes off the next frame; yielding through that
// much of every frame would keep the processor busy instead.
constexpr double kTimerSlackSeconds = 0.0005;
constexpr double kSleepSlackSeconds = 0.0002;

// No single wait of the pacing is longer than a frame period; this bounds a
// request that would be far out of range all the same.
constexpr double kLongestWaitSeconds = 1.0;

constexpr double kHundredNanosecondsPerSecond = 1e7;
constexpr double kMillisecondsPerSecond = 1e3;

}  // namespace

SystemFrameWaiter::SystemFrameWaiter()
    : timer_(CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimerFlag, TIMER_ALL_ACCESS)),
      finerTimer_(timeBeginPeriod(kFinestTimerMilliseconds) == TIMERR_NOERROR) {}

SystemFrameWaiter::~SystemFrameWaiter() {
  if (finerTimer_) timeEndPeriod(kFinestTimerMilliseconds);
}

void SystemFrameWaiter::Wait(double seconds) {
  if (!(seconds > 0.0)) return;
  if (seconds > kLongestWaitSeconds) seconds = kLongestWaitSeconds;
  if (timer_.IsValid()) {
    LARGE_INTEGER due{};
    due.QuadPart = -static_cast<LONGLONG>(seconds * kHundredNanosecondsPerSecond);  // negative: relative
    if (SetWaitableTimer(timer_.Get(), &due, 0, nullptr, nullptr, FALSE) &&
        WaitForSingleObject(timer_.Get(), INFINITE) == WAIT_OBJECT_0) {
      return;
    }
  }
  Sleep(static_cast<DWORD>(std::ceil(seconds * kMillisecondsPerSecond)));
}

void SystemFrameWaiter::YieldTimeSlice() { Sleep(0); }

double SystemFrameWaiter::Slack() const { return timer_.IsValid() ? kTimerSlackSeconds : kSleepSlackSeconds; }

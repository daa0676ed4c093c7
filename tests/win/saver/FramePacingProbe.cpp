// Measures the frame rate that the saver loop holds for each target of the
// frame-rate list, and the processor time the loop takes meanwhile: a
// full-screen run per target with a host that draws nothing and counts its
// AdvanceFrame calls for a few seconds. Not a test: timing depends on the
// machine, so the figures are read, not asserted.
//   frame_pacing_probe [seconds per target]
#include <cstdio>
#include <cstdlib>

#include "RecordingHost.h"
#include "saver/SystemFrameWaiter.h"

namespace {

constexpr const char* kTargetNames[] = {"10 fps", "20 fps", "30 fps", "60 fps", "100 fps", "Infinite"};
constexpr double kTargets[] = {10, 20, 30, 60, 100, 0};

double Seconds(const FILETIME& time) {
  ULARGE_INTEGER value{};
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return static_cast<double>(value.QuadPart) * 1e-7;
}

// User and kernel time of this process so far.
double ProcessorSeconds() {
  FILETIME created{}, exited{}, kernel{}, user{};
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  return Seconds(kernel) + Seconds(user);
}

double Between(const LARGE_INTEGER& first, const LARGE_INTEGER& last, const LARGE_INTEGER& frequency) {
  return static_cast<double>(last.QuadPart - first.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
  {
    const SystemFrameWaiter waiter;
    std::printf("waits on %s\n",
                waiter.HasHighResolutionTimer() ? "a high-resolution timer" : "sleeps of whole milliseconds");
  }
  std::printf("%-9s %8s %8s %9s %10s %6s\n", "target", "frames", "seconds", "measured", "deviation", "cpu");
  for (std::int32_t index = 0; index <= 5; ++index) {
    RecordingHost host;
    host.frameLimit = 1 << 30;
    host.configure = [index](RecordingHost& h) { h.general.frameRateIndex = index; };
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER first{};
    LARGE_INTEGER last{};
    double firstProcessor = 0;
    double lastProcessor = 0;
    int counted = 0;
    host.script = [&](RecordingHost&, HWND, int frame) -> HRESULT {
      QueryPerformanceCounter(&last);
      lastProcessor = ProcessorSeconds();
      if (frame == 10) {  // after the start-up frames
        first = last;
        firstProcessor = lastProcessor;
      }
      if (frame > 10) ++counted;
      return frame > 10 && Between(first, last, frequency) >= seconds ? E_FAIL : S_OK;
    };
    host.Run(RunMode::FullScreen);
    const double elapsed = Between(first, last, frequency);
    const double measured = elapsed > 0 ? counted / elapsed : 0;
    const double cpu = elapsed > 0 ? (lastProcessor - firstProcessor) / elapsed * 100.0 : 0;
    std::printf("%-9s %8d %8.3f %9.2f", kTargetNames[index], counted, elapsed, measured);
    if (kTargets[index] > 0) {
      std::printf(" %+9.2f%%", (measured / kTargets[index] - 1.0) * 100.0);
    } else {
      std::printf(" %10s", "");
    }
    std::printf(" %5.1f%%\n", cpu);
  }
  return 0;
}

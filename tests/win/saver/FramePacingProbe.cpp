// Measures the frame rate that the saver loop holds for each target of the
// frame-rate list: a full-screen run per target with a host that counts its
// AdvanceFrame calls for a few seconds. Not a test: timing depends on the
// machine, so the figures are read, not asserted.
//   frame_pacing_probe [seconds per target]
#include <cstdio>
#include <cstdlib>

#include "RecordingHost.h"

namespace {

constexpr const char* kTargetNames[] = {"10 fps", "20 fps", "30 fps", "60 fps", "100 fps", "Infinite"};
constexpr double kTargets[] = {10, 20, 30, 60, 100, 0};

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
  std::printf("%-9s %8s %8s %9s\n", "target", "frames", "seconds", "measured");
  for (std::int32_t index = 0; index <= 5; ++index) {
    RecordingHost host;
    host.frameLimit = 1 << 30;
    host.configure = [index](RecordingHost& h) { h.general.frameRateIndex = index; };
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER first{};
    LARGE_INTEGER last{};
    int counted = 0;
    host.script = [&](RecordingHost&, HWND, int frame) -> HRESULT {
      QueryPerformanceCounter(&last);
      if (frame == 10) first = last;  // after the start-up frames
      if (frame > 10) ++counted;
      const double elapsed = static_cast<double>(last.QuadPart - first.QuadPart) / static_cast<double>(frequency.QuadPart);
      return frame > 10 && elapsed >= seconds ? E_FAIL : S_OK;
    };
    host.Run(RunMode::FullScreen);
    const double elapsed =
        static_cast<double>(last.QuadPart - first.QuadPart) / static_cast<double>(frequency.QuadPart);
    const double measured = elapsed > 0 ? counted / elapsed : 0;
    std::printf("%-9s %8d %8.3f %9.2f", kTargetNames[index], counted, elapsed, measured);
    if (kTargets[index] > 0) std::printf("  (%+.1f%%)", (measured / kTargets[index] - 1.0) * 100.0);
    std::printf("\n");
  }
  return 0;
}

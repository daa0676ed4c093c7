// The system clock on Windows: the performance counter and GetTickCount.
#include <windows.h>

#include "saver/ClockSource.h"

namespace {
// Holds no state of its own, so one const object can serve every caller.
class WindowsClock final : public ClockSource {
 public:
  bool QueryFrequency(std::int64_t& countsPerSecond) const override {
    LARGE_INTEGER frequency{};
    const bool ok = QueryPerformanceFrequency(&frequency) != FALSE;
    countsPerSecond = frequency.QuadPart;
    return ok;
  }
  bool QueryCounter(std::int64_t& count) const override {
    LARGE_INTEGER counter{};
    const bool ok = QueryPerformanceCounter(&counter) != FALSE;
    count = counter.QuadPart;
    return ok;
  }
  // Milliseconds since system start in 32 bits, which wrap to 0 after about 49.7 days.
  std::uint32_t TickCount() const override { return GetTickCount(); }
};
}  // namespace

const ClockSource& SystemClock() {
  // Built on the first call and kept until the process ends.
  static const WindowsClock clock;
  return clock;
}

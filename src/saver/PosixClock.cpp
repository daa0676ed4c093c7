// The system clock of native builds: the monotonic clock in nanoseconds as the
// counter, and its milliseconds, cut to 32 bits, as the tick count.
#include <ctime>

#include "saver/ClockSource.h"

namespace {
constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

class PosixClock final : public ClockSource {
 public:
  bool QueryFrequency(std::int64_t& countsPerSecond) const override {
    countsPerSecond = kNanosecondsPerSecond;
    return true;
  }
  bool QueryCounter(std::int64_t& count) const override {
    count = MonotonicNanoseconds();
    return true;
  }
  std::uint32_t TickCount() const override { return static_cast<std::uint32_t>(MonotonicNanoseconds() / 1000000); }
};
}  // namespace

const ClockSource& SystemClock() {
  static const PosixClock clock;
  return clock;
}

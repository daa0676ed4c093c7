#pragma once
// Where a stopwatch reads time: the high-resolution performance counter and the
// millisecond tick count. The system's own source is the default; tests hand a
// stopwatch a source of their own to drive it through wraps and failures.

#include <cstdint>

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // Counts per second of the performance counter; false when there is none.
  virtual bool QueryFrequency(std::int64_t& countsPerSecond) const = 0;
  // The current counter value; false when the read fails.
  virtual bool QueryCounter(std::int64_t& count) const = 0;
  // Milliseconds since the system started, wrapping at 2^32.
  virtual std::uint32_t TickCount() const = 0;
};

// The system's counter and tick count (one instance per process).
const ClockSource& SystemClock();

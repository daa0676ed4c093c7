#pragma once
// Elapsed seconds since the last restart, on the performance counter with the
// tick count as fall-back. Long counter intervals are cross-checked against the
// tick count, because some counters jump. A stopwatch is a plain value that its
// owner embeds; the clock source it reads must outlive it.

#include <cstdint>
#include <optional>

#include "saver/ClockSource.h"

class Stopwatch {
 public:
  explicit Stopwatch(const ClockSource& source = SystemClock());

  void Restart();
  double ElapsedSeconds();
  // True when strictly more than the given seconds have passed.
  bool HasElapsed(float seconds);

 private:
  std::uint32_t TickDifference() const;

  const ClockSource* source_;
  std::int64_t frequency_ = 0;     // counter counts per second
  std::int64_t startCount_ = 0;    // counter value at the last restart
  std::uint32_t startTick_ = 0;    // tick count (ms) at the last restart
  bool useCounter_ = false;        // counter usable; once cleared it stays cleared
  std::int64_t currentCount_ = 0;  // counter value of the last reading
  std::int64_t countDifference_ = 0;
  std::uint32_t tickDifference_ = 0;
};

// A stopwatch that starts at its first use, for clocks that time something
// from the moment it first happens rather than from their owner's start.
class FirstUseStopwatch {
 public:
  explicit FirstUseStopwatch(const ClockSource& source = SystemClock()) : source_(&source) {}
  // The time source of a stopwatch not yet used; it must outlive the object.
  void SetSource(const ClockSource& source) {
    if (!watch_) source_ = &source;
  }
  Stopwatch& Get() {
    if (!watch_) watch_.emplace(*source_);
    return *watch_;
  }

 private:
  const ClockSource* source_;
  std::optional<Stopwatch> watch_;
};

/*
 * Answers the counter and tick queries from one stored time, so both move together, and only
 * through AdvanceSeconds.
 */
#pragma once
// A clock source that stands still until a test moves it.

#include <cstdint>

#include "saver/ClockSource.h"

class FakeClock final : public ClockSource {
 public:
  static constexpr std::int64_t kFrequency = 1000000;

  void AdvanceSeconds(double seconds) {
    counter_ += static_cast<std::int64_t>(seconds * static_cast<double>(kFrequency));
    // A tick is 1000 counts, one millisecond at kFrequency: advancing a new clock by 0.5 seconds
    // gives counter 501000 and tick 501.
    ticks_ = static_cast<std::uint32_t>(counter_ / 1000);
  }
  bool QueryFrequency(std::int64_t& countsPerSecond) const override {
    countsPerSecond = kFrequency;
    return true;
  }
  bool QueryCounter(std::int64_t& count) const override {
    count = counter_;
    return true;
  }
  std::uint32_t TickCount() const override { return ticks_; }

 private:
  std::int64_t counter_ = 1000;
  std::uint32_t ticks_ = 1;
};

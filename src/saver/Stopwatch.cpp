#include "saver/Stopwatch.h"

namespace {
constexpr float kSecondsPerTick = 0.001f;
constexpr std::uint32_t kLastTick = 4294967295u;
}  // namespace

Stopwatch::Stopwatch(const ClockSource& source) : source_(&source) {
  useCounter_ = source_->QueryFrequency(frequency_) && frequency_ != 0;
  Restart();
}

void Stopwatch::Restart() {
  if (useCounter_) useCounter_ = source_->QueryCounter(startCount_);
  startTick_ = source_->TickCount();
}

// Milliseconds since the start tick; a tick count that wrapped around counts on
// from the top of its range.
std::uint32_t Stopwatch::TickDifference() const {
  const std::uint32_t now = source_->TickCount();
  return now >= startTick_ ? now - startTick_ : (kLastTick - startTick_) + now;
}

double Stopwatch::ElapsedSeconds() {
  if (useCounter_ && !source_->QueryCounter(currentCount_)) useCounter_ = false;

  if (useCounter_) {
    countDifference_ = currentCount_ - startCount_;
    tickDifference_ = TickDifference();
    const auto upperWord = static_cast<std::int32_t>(static_cast<std::uint64_t>(countDifference_) >> 32);
    if (upperWord <= 0) return static_cast<double>(countDifference_) / static_cast<double>(frequency_);

    // 2^32 counts or more: a counter that claims more than twice the time the
    // tick count measured is not believed.
    const auto counterSeconds =
        static_cast<float>(static_cast<double>(countDifference_) / static_cast<double>(frequency_));
    const auto tickSeconds = static_cast<float>(tickDifference_ * 0.001);
    return 2.0f * tickSeconds < counterSeconds ? tickSeconds : counterSeconds;
  }

  tickDifference_ = TickDifference();
  return static_cast<double>(static_cast<float>(tickDifference_) * kSecondsPerTick);
}

bool Stopwatch::HasElapsed(float seconds) { return ElapsedSeconds() > static_cast<double>(seconds); }

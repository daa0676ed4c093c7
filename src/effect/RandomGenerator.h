#pragma once
// The scene's source of 15-bit random values and the two ranges drawn from it.
// It is the linear congruential generator of the classic C runtime (values 0
// to 32767), held per scene instead of process-wide so that a seeded scene
// replays exactly; the run seeds it from the millisecond tick count.

#include <cstdint>

inline constexpr std::int32_t kRandomMax = 32767;

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 1) : state_(seed) {}

  void Seed(std::uint32_t seed) { state_ = seed; }
  // The next value, 0 to kRandomMax.
  std::int32_t Next();

  // a + (r mod (b - a)): an integer from a to b - 1. An empty or reversed
  // range (b not above a) gives a, without drawing.
  std::int32_t RandomInt(std::int32_t a, std::int32_t b);
  // a + r x (1 / 32767) x (b - a): a float from a to b inclusive.
  float RandomFloat(float a, float b);

 private:
  std::uint32_t state_;
};

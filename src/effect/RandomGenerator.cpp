#include "effect/RandomGenerator.h"

namespace {
constexpr std::uint32_t kMultiplier = 214013u;
constexpr std::uint32_t kIncrement = 2531011u;
constexpr float kUnitPerValue = 1.0f / 32767.0f;
}  // namespace

std::int32_t RandomGenerator::Next() {
  state_ = state_ * kMultiplier + kIncrement;
  return static_cast<std::int32_t>((state_ >> 16) & 0x7FFFu);
}

std::int32_t RandomGenerator::RandomInt(std::int32_t a, std::int32_t b) {
  // The callers never ask for an empty range; answering one with a instead of
  // dividing by zero keeps a bad argument harmless.
  if (b <= a) return a;
  return a + Next() % (b - a);
}

float RandomGenerator::RandomFloat(float a, float b) {
  return a + static_cast<float>(Next()) * kUnitPerValue * (b - a);
}

/*
 * Stateless conversions between an option's value and its slider's whole-number position, plus the
 * text shown beside the slider. The scale is not remembered, so a position means something only
 * with the range and steps per unit it was placed with.
 */
#include "config/SliderScale.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr int kValueTextCapacity = 64;

// Rounds to nearest, halves away from zero, so a product just under a whole number does not lose a
// step.
std::int32_t Whole(float number) { return static_cast<std::int32_t>(std::lround(number)); }

// The slider works in floats; the ends of every option's range are floats exactly.
float AsFloat(double end) { return static_cast<float>(end); }
}  // namespace

SliderPlacement PlaceOnSlider(const OptionRange& range, float stepsPerUnit, float value) {
  const float low = AsFloat(range.low);
  const float high = AsFloat(range.high);
  if (low >= 0.0f) return {Whole(low * stepsPerUnit), Whole(high * stepsPerUnit), Whole(value * stepsPerUnit)};
  // At one step per unit, -10 to 10 with value 3 becomes 0 to 20 at 13.
  return {0, Whole((high - low) * stepsPerUnit), Whole((value - low) * stepsPerUnit)};
}

float FloatAtPosition(const OptionRange& range, float stepsPerUnit, std::int32_t position) {
  const float low = AsFloat(range.low);
  float steps = static_cast<float>(position);
  if (low < 0.0f) steps += low;
  return steps / stepsPerUnit;
}

std::int32_t IntegerAtPosition(const OptionRange& range, float stepsPerUnit, std::int32_t position) {
  return static_cast<std::int32_t>(std::trunc(FloatAtPosition(range, stepsPerUnit, position)));
}

std::string FloatValueText(float stepsPerUnit, float value, const char* suffix) {
  char text[kValueTextCapacity];
  // The suffix is joined outside this buffer, so its length is not bound by the capacity.
  std::snprintf(text, sizeof text, stepsPerUnit == 1.0f ? "%.0f" : "%.2f", static_cast<double>(value));
  return std::string(text) + (suffix != nullptr ? suffix : "");
}

std::string IntegerValueText(std::int32_t value, const char* suffix) {
  return std::to_string(value) + (suffix != nullptr ? suffix : "");
}

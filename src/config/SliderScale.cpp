/*
 * Converts between option values and whole slider steps, and formats the value text; it keeps no
 * state.
 */
#include "config/SliderScale.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr int kValueTextCapacity = 64;

std::int32_t Whole(float number) { return static_cast<std::int32_t>(std::lround(number)); }
}  // namespace

SliderPlacement PlaceOnSlider(const SliderRule& rule, float value) {
  if (rule.minimum >= 0.0f) {
    // A range of 0.5 to 2 at scale 10 gives 5 to 20, and 1.26 lands on 13.
    return {Whole(rule.minimum * rule.scale), Whole(rule.maximum * rule.scale), Whole(value * rule.scale)};
  }
  // A range of -5 to 5 at scale 2 gives 0 to 20, and 1 lands on 12.
  return {0, Whole((rule.maximum - rule.minimum) * rule.scale), Whole((value - rule.minimum) * rule.scale)};
}

float FloatAtPosition(const SliderRule& rule, std::int32_t position) {
  float steps = static_cast<float>(position);
  if (rule.minimum < 0.0f) steps += rule.minimum;
  return steps / rule.scale;
}

std::int32_t IntegerAtPosition(const SliderRule& rule, std::int32_t position) {
  // With a minimum of 0 and scale 2, position 7 is 3.5 and gives 3.
  return static_cast<std::int32_t>(std::trunc(FloatAtPosition(rule, position)));
}

std::string FloatValueText(const SliderRule& rule, float value, const char* suffix) {
  char text[kValueTextCapacity];
  std::snprintf(text, sizeof text, rule.scale == 1.0f ? "%.0f" : "%.2f", static_cast<double>(value));
  return std::string(text) + (suffix != nullptr ? suffix : "");
}

std::string IntegerValueText(std::int32_t value, const char* suffix) {
  return std::to_string(value) + (suffix != nullptr ? suffix : "");
}

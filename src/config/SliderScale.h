#pragma once
// How a slider of the Settings dialog maps to its option: the slider's whole
// numbers against the option's range, at the binding's steps per unit of the
// option. A range that starts below zero is shifted so that the slider starts
// at 0.

#include <cstdint>
#include <string>

#include "config/OptionTable.h"

struct SliderPlacement {
  std::int32_t low;  // the slider's range
  std::int32_t high;
  std::int32_t position;  // the value, rounded to the nearest step
};

SliderPlacement PlaceOnSlider(const OptionRange& range, float stepsPerUnit, float value);

// The option's value at a slider position.
float FloatAtPosition(const OptionRange& range, float stepsPerUnit, std::int32_t position);
// An integer option's value: the same, truncated toward zero.
std::int32_t IntegerAtPosition(const OptionRange& range, float stepsPerUnit, std::int32_t position);

// The value text beside the slider: a float with no decimals at one step per
// unit and two otherwise, an integer as it is; then the suffix.
std::string FloatValueText(float stepsPerUnit, float value, const char* suffix);
std::string IntegerValueText(std::int32_t value, const char* suffix);

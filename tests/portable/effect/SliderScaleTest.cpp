// The sliders of the effect's page: where an option's value puts the slider,
// what a slider position makes of the option, and the value text.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "config/SliderScale.h"
#include "effect/EffectOptionTable.h"
#include "support/CaseName.h"

namespace {

// The options' ranges from their rows, at the steps per unit of the page's sliders.
struct PageSlider {
  OptionRange range;
  float stepsPerUnit;
};
constexpr PageSlider kDensity = {*EffectRow(offsetof(EffectOptions, density)).range, 1.0f};
constexpr PageSlider kFallSpeed = {*EffectRow(offsetof(EffectOptions, fallSpeed)).range, 10.0f};
constexpr PageSlider kZoomSpeed = {*EffectRow(offsetof(EffectOptions, zoomSpeed)).range, 1.0f};

SliderPlacement Place(const PageSlider& rule, float value) {
  return PlaceOnSlider(rule.range, rule.stepsPerUnit, value);
}

struct SliderCase {
  const char* name;
  PageSlider rule;
  bool integer;
  std::int32_t position;   // the user moves the slider here
  float value;             // and the option becomes this
  const char* text;        // shown beside the slider
  std::int32_t low, high;  // the slider's range
};
DRZ_PRINT_CASE_BY_NAME(SliderCase)

class SliderRules : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderRules, PositionGivesTheValueAndTheValueGivesThePositionBack) {
  const SliderCase& c = GetParam();
  const OptionRange& range = c.rule.range;
  const float steps = c.rule.stepsPerUnit;
  const float value = c.integer ? static_cast<float>(IntegerAtPosition(range, steps, c.position))
                                : FloatAtPosition(range, steps, c.position);
  EXPECT_FLOAT_EQ(value, c.value);
  EXPECT_EQ(c.integer ? IntegerValueText(static_cast<std::int32_t>(value), "") : FloatValueText(steps, value, ""),
            c.text);
  const SliderPlacement place = Place(c.rule, value);
  EXPECT_EQ(place.position, c.position);  // the slider stays where it was put
  EXPECT_EQ(place.low, c.low);
  EXPECT_EQ(place.high, c.high);
}

INSTANTIATE_TEST_SUITE_P(
    EffectPage, SliderRules,
    ::testing::Values(SliderCase{"fall speed at 7", kFallSpeed, false, 7, 0.7f, "0.70", 0, 100},
                      SliderCase{"fall speed at 0", kFallSpeed, false, 0, 0.0f, "0.00", 0, 100},
                      SliderCase{"fall speed at the right end", kFallSpeed, false, 100, 10.0f, "10.00", 0, 100},
                      SliderCase{"zoom at the left end", kZoomSpeed, false, 0, -100.0f, "-100", 0, 200},
                      SliderCase{"zoom in the middle", kZoomSpeed, false, 100, 0.0f, "0", 0, 200},
                      SliderCase{"zoom at the right end", kZoomSpeed, false, 200, 100.0f, "100", 0, 200},
                      SliderCase{"density at 12345", kDensity, true, 12345, 12345.0f, "12345", 0, 30000}),
    CaseName<SliderCase>);

TEST(SliderRules, ValuesBetweenStepsRoundToTheNearestPosition) {
  EXPECT_EQ(Place(kFallSpeed, 0.26f).position, 3);
  EXPECT_EQ(Place(kFallSpeed, 0.24f).position, 2);
  EXPECT_EQ(Place(kZoomSpeed, -99.6f).position, 0);
  EXPECT_EQ(Place(kZoomSpeed, 10.0f).position, 110);  // the default zoom speed
}

TEST(SliderRules, IntegerOptionsTruncateTowardZero) {
  const OptionRange tens = {-10.0, 10.0};
  const float halves = 2.0f;
  EXPECT_EQ(IntegerAtPosition(tens, halves, 3), -3);  // (3 - 10) / 2 = -3.5
  EXPECT_EQ(IntegerAtPosition(tens, halves, 28), 9);  // (28 - 10) / 2 = 9
  EXPECT_EQ(IntegerAtPosition(tens, halves, 27), 8);  // (27 - 10) / 2 = 8.5
  EXPECT_EQ(IntegerValueText(42, " px"), "42 px");
}

}  // namespace

/*
 * Checks the alpha of a fade that starts at 1, rises by one each sixtieth of a second and is held
 * between 0 and 255; 253.5 sixtieths, for example, are 253 whole steps and give 254.
 */
#include "saver/FadeIn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/CaseName.h"

namespace {

struct AlphaCase {
  const char* name;
  double seconds;
  std::int32_t alpha;
};

DRZ_PRINT_CASE_BY_NAME(AlphaCase)

class FadeAlphaAt : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(FadeAlphaAt, Time) { EXPECT_EQ(FadeAlpha(GetParam().seconds), GetParam().alpha); }

// The added 1e-9 keeps a time meant to lie on a step from being rounded to just below it. Times of
// 1e12 seconds either way must be limited before they could overflow the integer result.
INSTANTIATE_TEST_SUITE_P(
    FadeIn, FadeAlphaAt,
    ::testing::Values(AlphaCase{"FirstStepIsAlmostTransparent", 0.0, 1},
                      AlphaCase{"OneStepPerSixtieth", 1.0 / 60.0 + 1e-9, 2}, AlphaCase{"OneSecond", 1.0, 61},
                      AlphaCase{"JustBeforeOpaque", 253.5 / 60.0, 254},
                      AlphaCase{"OpaqueAfter254Steps", 254.0 / 60.0 + 1e-9, 255}, AlphaCase{"StaysOpaque", 4.25, 255},
                      AlphaCase{"LongAfter", 1e12, 255}, AlphaCase{"ClockBeforeTheStart", -1.0, 0},
                      AlphaCase{"FarBeforeTheStart", -1e12, 0},
                      AlphaCase{"NotANumberEndsTheFade", std::numeric_limits<double>::quiet_NaN(), 255}),
    CaseName<AlphaCase>);

}  // namespace

// How many noise dots are placed and drawn for a viewport.
#include <gtest/gtest.h>

#include "effect/NoiseDots.h"
#include "support/CaseName.h"

namespace {

// Dots per pixel: 152 x 112 is 17024 pixels, times 0.005 is 85.12, so 85 dots.
constexpr float kDensity = 0.005f;

struct DotsCase {
  const char* name;
  std::int32_t width, height;
  float density;
  std::int32_t placed, shown;
};
DRZ_PRINT_CASE_BY_NAME(DotsCase)

class NoiseDots : public ::testing::TestWithParam<DotsCase> {};

// The placed count grows with the area, the shown count past 1280 x 720 only with its square root.
// 3840 x 2160 is nine times that area: 4608 * 9 = 41472 placed, but 4608 * 3 = 13824 shown.
TEST_P(NoiseDots, PlacesAndShowsAsManyDotsAsTheAreaCalls) {
  const DotsCase& c = GetParam();
  const NoiseDotCount dots = NoiseDotsFor(c.width, c.height, c.density);
  EXPECT_EQ(dots.placed, c.placed);
  EXPECT_EQ(dots.shown, c.shown);
}

// The last three rows guard the inputs that leave no area or no density; a negative side must give
// zero, not a negative count.
const DotsCase kCases[] = {
    {"APreviewShowsEveryDot", 152, 112, kDensity, 85, 85},
    {"TheReferenceAreaShowsEveryDot", 1280, 720, kDensity, 4608, 4608},
    // Four times the reference area: twice its dots.
    {"A2560x1440WindowShowsTwiceTheReferenceDots", 2560, 1440, kDensity, 18432, 9216},
    {"A3840x2160WindowShowsThriceTheReferenceDots", 3840, 2160, kDensity, 41472, 13824},
    {"AnEmptyViewportHasNone", 0, 0, kDensity, 0, 0},
    {"ANegativeSizeHasNone", -1920, 1080, kDensity, 0, 0},
    {"NoDensityHasNone", 1920, 1080, 0.0f, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Viewports, NoiseDots, ::testing::ValuesIn(kCases), CaseName<DotsCase>);

}  // namespace

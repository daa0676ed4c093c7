// The structural similarity the look tests judge by, on 32 x 16 pictures of
// a checker pattern and its changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "support/CaseName.h"
#include "support/StructuralSimilarity.h"

namespace {

constexpr int kWidth = 32, kHeight = 16, kRegion = 16;

// A grey checker of 2-pixel squares: structure in every window.
RgbPicture Checker() {
  RgbPicture p{kWidth, kHeight, std::vector<std::uint8_t>(RgbBytes(kWidth, kHeight))};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint8_t v = (x / 2 + y / 2) % 2 != 0 ? 200 : 40;
      for (int c = 0; c < 3; ++c) p.rgb[static_cast<std::size_t>((y * kWidth + x) * 3 + c)] = v;
    }
  }
  return p;
}

// The checker with each pixel for which `changed` holds set to `to`.
RgbPicture CheckerWith(const std::function<bool(int x, int y)>& changed, std::uint8_t to) {
  RgbPicture p = Checker();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!changed(x, y)) continue;
      for (int c = 0; c < 3; ++c) p.rgb[static_cast<std::size_t>((y * kWidth + x) * 3 + c)] = to;
    }
  }
  return p;
}

struct SimilarityCase {
  const char* name;
  RgbPicture other;         // compared with the checker
  double overallLow, overallHigh;
  double worstLow, worstHigh;
  int worstX;               // the left column of the least alike region
};

DRZ_PRINT_CASE_BY_NAME(SimilarityCase)

class Similarity : public ::testing::TestWithParam<SimilarityCase> {};

TEST_P(Similarity, JudgesTheChangeAsExpected) {
  const SimilarityCase& c = GetParam();
  const PictureSimilarity s = StructuralSimilarity(Checker(), c.other, kRegion);
  EXPECT_GE(s.overall, c.overallLow);
  EXPECT_LE(s.overall, c.overallHigh);
  EXPECT_GE(s.worstRegion, c.worstLow);
  EXPECT_LE(s.worstRegion, c.worstHigh);
  EXPECT_EQ(s.worstRegionX, c.worstX);
  EXPECT_EQ(s.worstRegionY, 0);
}

const SimilarityCase kCases[] = {
    {"TheSamePictureIsAlikeEverywhere", Checker(), 1.0, 1.0, 1.0, 1.0, 0},
    {"TheRightHalfFlattenedIsUnlikeThereOnly", CheckerWith([](int x, int) { return x >= 16; }, 120), 0.3, 0.8,
     -0.1, 0.1, 16},
    {"TheInvertedCheckerIsUnlikeEverywhere",
     CheckerWith([](int x, int y) { return (x / 2 + y / 2) % 2 == 0; }, 200), -1.0, 0.3, -1.0, 0.3, 0},
    {"AFewDimmedPixelsOnTheRightLeaveItNearlyAlike",
     CheckerWith([](int x, int y) { return x == 20 && y < 4; }, 30), 0.9, 0.999, 0.8, 0.999, 16},
};
INSTANTIATE_TEST_SUITE_P(Checker, Similarity, ::testing::ValuesIn(kCases), CaseName<SimilarityCase>);

TEST(Similarity, PicturesThatCannotBeComparedAreNotAlike) {
  const RgbPicture tiny{4, 4, std::vector<std::uint8_t>(RgbBytes(4, 4))};
  const RgbPicture cases[] = {RgbPicture{}, tiny};
  for (const RgbPicture& other : cases) {
    EXPECT_EQ(StructuralSimilarity(Checker(), other, kRegion).overall, 0.0);
  }
  EXPECT_EQ(StructuralSimilarity(tiny, tiny, kRegion).overall, 0.0);
}

}  // namespace

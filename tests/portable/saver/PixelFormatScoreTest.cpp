#include "COMMON/PixelFormatScore.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/CaseName.h"

namespace {

using namespace PixelFormatFlags;

constexpr std::uint32_t kUsable = kSupportOpenGL | kDrawToWindow | kDoubleBuffer;
constexpr std::uint32_t kDriver = kUsable;
constexpr std::uint32_t kGenericAccel = kUsable | kGenericFormat | kGenericAccelerated;
constexpr std::uint32_t kGeneric = kUsable | kGenericFormat;
constexpr std::uint8_t kColorIndex = 1;

PixelFormatTraits Format(std::uint32_t flags, int color, int depth, std::uint8_t type = kTypeRgba) {
  return {flags, type, color, depth};
}

struct ScoreCase {
  const char* name;
  PixelFormatTraits format;
  int score;
};

const ScoreCase kScoreCases[] = {
    {"driver 16 colour 16 depth", Format(kDriver, 16, 16), 16 + 32 + 2000},
    {"driver 32 colour 24 depth", Format(kDriver, 32, 24), 32 + 48 - 8 + 2000},
    {"24 colour loses 4", Format(kDriver, 24, 0), 24 - 4 + 2000},
    {"odd excess truncates toward zero", Format(kDriver, 17, 0), 17 + 0 + 2000},
    {"15 colour has no penalty", Format(kDriver, 15, 16), 15 + 32 + 2000},
    {"generic accelerated", Format(kGenericAccel, 16, 16), 48 + 1000},
    {"plain generic", Format(kGeneric, 32, 32), 32 + 64 - 8},
    {"accelerated without generic is a driver format", Format(kUsable | kGenericAccelerated, 16, 0), 16 + 2000},
};

DRZ_PRINT_CASE_BY_NAME(ScoreCase)

class ScoreCases : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreCases, Scores) { EXPECT_EQ(ScorePixelFormat(GetParam().format), GetParam().score); }

INSTANTIATE_TEST_SUITE_P(All, ScoreCases, ::testing::ValuesIn(kScoreCases), CaseName<ScoreCase>);

struct PickCase {
  const char* name;
  std::vector<PixelFormatTraits> formats;
  int picked;  // 1-based; 0 means none qualifies
};

const PickCase kPickCases[] = {
    {"deeper accelerated format wins", {Format(kDriver, 16, 16), Format(kDriver, 32, 24)}, 2},
    {"generic accelerated beats any plain generic",
     {Format(kGeneric, 32, 32), Format(kGenericAccel, 16, 0), Format(kGeneric, 24, 32)},
     2},
    {"driver format beats both", {Format(kGenericAccel, 32, 32), Format(kDriver, 8, 0), Format(kGeneric, 32, 32)}, 2},
    {"equal scores take the lower index", {Format(kDriver, 16, 16), Format(kDriver, 16, 16)}, 1},
    {"equal scores from different fields", {Format(kDriver, 32, 24), Format(kDriver, 24, 26)}, 1},
    {"no formats", {}, 0},
    {"single buffered is not taken", {Format(kSupportOpenGL | kDrawToWindow, 32, 24)}, 0},
    {"bitmap only is not taken", {Format(kSupportOpenGL | kDoubleBuffer, 32, 24)}, 0},
    {"no OpenGL is not taken", {Format(kDrawToWindow | kDoubleBuffer, 32, 24)}, 0},
    {"colour index is not taken", {Format(kDriver, 8, 16, kColorIndex)}, 0},
    {"a zero score is never taken", {Format(kGeneric, 0, 0)}, 0},
    {"unusable formats are skipped",
     {Format(kDrawToWindow, 32, 32), Format(kDriver, 8, 16, kColorIndex), Format(kGeneric, 16, 16)},
     3},
};

DRZ_PRINT_CASE_BY_NAME(PickCase)

class PickCases : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickCases, PicksTheBestCandidate) { EXPECT_EQ(PickPixelFormat(GetParam().formats), GetParam().picked); }

INSTANTIATE_TEST_SUITE_P(All, PickCases, ::testing::ValuesIn(kPickCases), CaseName<PickCase>);

}  // namespace

/*
 * Checks how many processors a renderer is given for a number of pixels and a picture rate. The
 * count grows with the work, while rates and sizes that cannot be reckoned with give the constant
 * for all processors. An empty or negative size gives one.
 */
#include "COMMON/RendererProcessors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/CaseName.h"

namespace {

struct ProcessorsCase {
  const char* name;
  std::int64_t pixels;
  double picturesPerSecond;
  int processors;
};
DRZ_PRINT_CASE_BY_NAME(ProcessorsCase)

constexpr std::int64_t kHd = 1920 * 1080;
constexpr std::int64_t kUhd = 3840 * 2160;
// NaN compares false with every number, so a plain test for a rate of zero or less does not catch
// it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class RendererProcessorsTable : public ::testing::TestWithParam<ProcessorsCase> {};

TEST_P(RendererProcessorsTable, GivesAsManyAsThePicturesNeed) {
  const ProcessorsCase& c = GetParam();
  EXPECT_EQ(RendererProcessors(c.pixels, c.picturesPerSecond), c.processors);
}

// Two monitors at 30 need the same 124,416,000 pixels a second as one at 60, and both give 2. The
// preview has far fewer, 1,702,400, yet also gives 2, so the picture rate counts apart from the
// pixels. The largest 64-bit size times 30 would not fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererProcessorsTable,
    ::testing::Values(ProcessorsCase{"1920x1080 at 30", kHd, 30, 1}, ProcessorsCase{"1920x1080 at 60", kHd, 60, 2},
                      ProcessorsCase{"1920x1080 at 100", kHd, 100, 3}, ProcessorsCase{"3840x2160 at 30", kUhd, 30, 3},
                      ProcessorsCase{"3840x2160 at 60", kUhd, 60, 5},
                      ProcessorsCase{"two monitors of 1920x1080 at 30", 2 * kHd, 30, 2},
                      ProcessorsCase{"a settings preview at 100", 152 * 112, 100, 2},
                      ProcessorsCase{"an empty window", 0, 30, 1}, ProcessorsCase{"a negative size", -kHd, 30, 1},
                      ProcessorsCase{"unpaced", kHd, 0, kAllProcessors},
                      ProcessorsCase{"a rate below zero", kHd, -30, kAllProcessors},
                      ProcessorsCase{"a rate that is not a number", kHd, kNaN, kAllProcessors},
                      ProcessorsCase{"an endless rate", kHd, kInfinity, kAllProcessors},
                      ProcessorsCase{"more pixels than any screen", std::numeric_limits<std::int64_t>::max(), 30,
                                     kAllProcessors}),
    CaseName<ProcessorsCase>);

}  // namespace

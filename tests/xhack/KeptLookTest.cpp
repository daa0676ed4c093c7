// The rain keeps its look: seeded scenes at three moments of a run (the intro
// with its message, the settled rain of the default density, and the densest
// rain), drawn by the Linux program's own picture on Mesa's GLX, look like
// the pictures stored when their look was judged right. Drawing may be made
// cheaper in ways that move pixels (coarser meshes far away, smaller sprites),
// so the pictures are judged by structural similarity, overall and in every
// 64 x 64 region, not pixel by pixel. On a failure, or with no stored
// picture, the picture seen is left in the test's output folder for a look,
// and for copying over the stored one once it is judged right.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "support/CaseName.h"
#include "support/FakeClock.h"
#include "support/PpmFile.h"
#include "support/StructuralSimilarity.h"
#include "support/x11/OffscreenGL.h"
#include "support/x11/PrivateDisplay.h"
#include "xhack/ModuleCommandLine.h"
#include "xhack/RainPicture.h"

namespace {

constexpr int kWidth = 960, kHeight = 540;
constexpr double kFrame = 1.0 / 30.0;
constexpr std::int32_t kSeed = 20261222;
constexpr int kRegion = 64;
constexpr double kOverallLeast = 0.97;
constexpr double kRegionLeast = 0.90;

struct LookCase {
  const char* name;  // also the stored picture's: NAME.ppm.gz
  std::int32_t density;
  bool settled;   // past the message and the logo, the rain as dense as it gets
  int frames;     // drawn at 30 a second: from the start, or once settled
};
DRZ_PRINT_CASE_BY_NAME(LookCase)

const LookCase kLooks[] = {
    {"intro", 10000, false, 90},
    {"settled", 10000, true, 10},
    {"dense", 30000, true, 10},
};

class KeptLook : public ::testing::TestWithParam<LookCase> {};

// Settling: one picture at 9 s starts the logo's clock; 7 s later it is
// gone, and 15 s of the model alone bring births and deaths level.
void Settle(RainPicture& picture, FakeClock& clock) {
  clock.AdvanceSeconds(9.0);
  picture.Step([] {});
  clock.AdvanceSeconds(7.0);
  for (double t = 0; t < 15.0; t += kFrame) {
    clock.AdvanceSeconds(kFrame);
    picture.Run().Advance();
  }
}

TEST_P(KeptLook, LooksLikeItsStoredPicture) {
  const LookCase& c = GetParam();
  PrivateDisplay display(kWidth, kHeight);
  ASSERT_FALSE(display.Name().empty());
  OffscreenGL gl(display.Name().c_str(), kWidth, kHeight);
  ASSERT_TRUE(gl.IsCurrent());

  ModuleCommandLine line;
  line.effect.density = c.density;
  line.run.seed = kSeed;
  FakeClock clock;
  RainPicture picture(line, clock);
  ASSERT_EQ(picture.Start(), "");
  picture.Fit({Viewport{0, 0, kWidth, kHeight}});
  if (c.settled) Settle(picture, clock);
  for (int frame = 0; frame < c.frames; ++frame) {
    clock.AdvanceSeconds(kFrame);
    picture.Step([] {});
  }

  const RgbPicture seen = FromBottomRowFirst(gl.Pixels(), kWidth, kHeight, kGlRgba);
  const std::string stored = std::string(DRZ_LOOK_PICTURES) + "/" + c.name + ".ppm.gz";
  const RgbPicture reference = ReadPpm(stored);
  const PictureSimilarity s = StructuralSimilarity(seen, reference, kRegion);
  const bool kept = s.overall >= kOverallLeast && s.worstRegion >= kRegionLeast;
  if (!kept) WritePpm(std::string(DRZ_TEST_OUTPUT) + "/" + c.name + ".seen.ppm.gz", seen);
  ASSERT_TRUE(reference.HasSize(kWidth, kHeight)) << "no " << kWidth << "x" << kHeight << " picture at " << stored;
  EXPECT_GE(s.overall, kOverallLeast);
  EXPECT_GE(s.worstRegion, kRegionLeast) << "the region at " << s.worstRegionX << "," << s.worstRegionY;
  std::printf("%s: similarity %.4f overall, %.4f in the least alike region (%d,%d)\n", c.name, s.overall,
              s.worstRegion, s.worstRegionX, s.worstRegionY);
}

INSTANTIATE_TEST_SUITE_P(Scenes, KeptLook, ::testing::ValuesIn(kLooks), CaseName<LookCase>);

}  // namespace

// The same picture on both systems: the seeded sparse scene drawn on Linux,
// through the Linux program's own picture with the art linked into it, on
// Mesa's GLX, against the reference picture of the Windows render test (the
// same seed, size, options and frames on a driven clock), within that test's
// tolerance.
//
// Both builds compute the model's floats alike: the Windows build does its
// float arithmetic on SSE2 in single precision, as x86-64 code does, so the
// streams' opacities, positions and spins round the same way frame after
// frame. With the x87 unit's extended precision (the i686 default) about
// 2.4 % of the pixels differed by more than the tolerance.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/FakeClock.h"
#include "support/PpmFile.h"
#include "support/SeededScenePicture.h"
#include "support/x11/OffscreenGL.h"
#include "support/x11/PrivateDisplay.h"
#include "xhack/ModuleCommandLine.h"
#include "xhack/RainPicture.h"

namespace {

using namespace seeded_scene;

TEST(SamePicture, TheSeededSparseSceneMatchesTheWindowsReference) {
  PrivateDisplay display(kWidth, kHeight);
  ASSERT_FALSE(display.Name().empty());
  OffscreenGL gl(display.Name().c_str(), kWidth, kHeight);
  ASSERT_TRUE(gl.IsCurrent());

  ModuleCommandLine line;
  line.effect.density = 1000;
  line.effect.glyphRotation = 1;
  line.run.seed = static_cast<std::int32_t>(kReferenceSeed);
  FakeClock clock;
  RainPicture picture(line, clock);
  ASSERT_EQ(picture.Start(), "");
  picture.Fit({Viewport{0, 0, kWidth, kHeight}});
  clock.AdvanceSeconds(9.0);                      // past the message; the logo's clock starts now
  for (int frame = 0; frame < 7 * 30; ++frame) {  // past the logo
    clock.AdvanceSeconds(kFrame);
    picture.Step([] {});
  }

  const RgbPicture seen = FromBottomRowFirst(gl.Pixels(), kWidth, kHeight, kGlRgba);
  const RgbPicture reference = ReadPpm(DRZ_REFERENCE_PICTURE);
  ASSERT_TRUE(reference.HasSize(kWidth, kHeight))
      << "no " << kWidth << "x" << kHeight << " reference picture at " << DRZ_REFERENCE_PICTURE;
  const PictureDifference d = DifferenceOf(seen, reference, kPixelTolerance);
  if (!MatchesReference(d)) WritePpm(DRZ_TEST_OUTPUT "/seeded_scene.seen.ppm", seen);
  EXPECT_LE(d.differingShare, kMaxDifferingShare);
  EXPECT_LE(d.meanDifference, kMaxMeanDifference);
}

}  // namespace

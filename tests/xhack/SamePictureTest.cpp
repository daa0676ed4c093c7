// The same picture on both systems: the seeded sparse scene drawn on Linux,
// through the Linux program's own picture with the art linked into it, on
// Mesa's GLX, against the reference picture of the Windows render test (the
// same seed, size, options and frames on a driven clock), within that test's
// tolerance.
//
// It does not match today, and the cause is known: the Windows build is
// 32-bit code whose compiler evaluates float arithmetic on the x87 unit with
// extended precision (its default for i686), the native build is x86-64 code
// on SSE in single precision. The same seed gives the same streams, but the
// model's floats (opacities, positions, spins) round differently from the
// first frames on: the stream model alone, built both ways from the same
// sources and run 210 frames, ends with other values (gcc -mfpmath=387 on
// x86-64 reproduces the Windows program's values bit for bit, SSE does not;
// clang, which builds this tree, has no x87 mode for x86-64). The pictures
// then show the same streams in the same places with about 2.4 % of the
// pixels off by more than the tolerance (mean 2.1 per channel). The test is
// registered disabled until the two builds compute alike.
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

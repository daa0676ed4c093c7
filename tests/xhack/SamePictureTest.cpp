// The same picture on both systems: the seeded sparse scene drawn natively,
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
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/FakeClock.h"
#include "support/SeededScenePicture.h"
#include "support/x11/OffscreenGL.h"
#include "support/x11/PrivateDisplay.h"
#include "xhack/CommandLine.h"
#include "xhack/RainPicture.h"

namespace {

using namespace seeded_scene;

// The reference: gzip-compressed binary PPM, top row first; empty when it
// cannot be read or has another size.
std::vector<std::uint8_t> ReadReference(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) return {};
  const std::string header = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
  std::string seenHeader(header.size(), '\0');
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth * kHeight * 3));
  const bool ok =
      gzread(file, seenHeader.data(), static_cast<unsigned>(header.size())) == static_cast<int>(header.size()) &&
      seenHeader == header &&
      gzread(file, rgb.data(), static_cast<unsigned>(rgb.size())) == static_cast<int>(rgb.size());
  gzclose(file);
  return ok ? rgb : std::vector<std::uint8_t>{};
}

// The picture seen, as binary PPM (top row first), for a look beside the reference.
void WriteSeen(const char* path, const std::vector<std::uint8_t>& rgba) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return;
  std::fprintf(file, "P6\n%d %d\n255\n", kWidth, kHeight);
  for (int y = kHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kWidth; ++x) std::fwrite(&rgba[static_cast<std::size_t>((y * kWidth + x) * 4)], 1, 3, file);
  }
  std::fclose(file);
}

TEST(SamePicture, TheSeededSparseSceneMatchesTheWindowsReference) {
  PrivateDisplay display(kWidth, kHeight);
  ASSERT_FALSE(display.Name().empty());
  OffscreenGL gl(display.Name().c_str(), kWidth, kHeight);
  ASSERT_TRUE(gl.IsCurrent());

  CommandLine line;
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

  const std::vector<std::uint8_t> seen = gl.Pixels();  // RGBA, bottom row first
  const std::vector<std::uint8_t> reference = ReadReference(DRZ_REFERENCE_PICTURE);
  ASSERT_FALSE(reference.empty()) << "no reference picture at " << DRZ_REFERENCE_PICTURE;
  double sum = 0;
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint8_t* s = &seen[static_cast<std::size_t>(((kHeight - 1 - y) * kWidth + x) * 4)];
      const std::uint8_t* r = &reference[static_cast<std::size_t>((y * kWidth + x) * 3)];
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int delta = std::abs(s[c] - r[c]);
        sum += delta;
        worst = delta > worst ? delta : worst;
      }
      differing += worst > kPixelTolerance ? 1 : 0;
    }
  }
  const double pixels = kWidth * kHeight;
  const bool matches = differing / pixels <= kMaxDifferingShare && sum / (3.0 * pixels) <= kMaxMeanDifference;
  if (!matches) WriteSeen(DRZ_TEST_OUTPUT "/seeded_scene.native.ppm", seen);
  EXPECT_LE(differing / pixels, kMaxDifferingShare);
  EXPECT_LE(sum / (3.0 * pixels), kMaxMeanDifference);
}

}  // namespace

// The scene built from the embedded art and drawn into a real window on the
// test display, with the effect's clocks driven by the test: what the front
// buffer shows after a number of frames.
#include <windows.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "effect/CharacterSets.h"
#include "effect/GlyphRainSaver.h"
#include "support/FakeClock.h"
#include "support/PixelKinds.h"
#include "support/SeededScenePicture.h"
#include "support/win/TestWindow.h"

namespace {

using namespace seeded_scene;

// A picture as the screen shows it: bottom row first, B G R x per pixel.
using Picture = std::vector<unsigned char>;

// Pictures are stored gzip-compressed as binary PPM (top row first, R G B).
bool WritePicture(const std::string& path, const Picture& bgrx) {
  gzFile file = gzopen(path.c_str(), "wb9");
  if (!file) return false;
  const std::string header = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
  bool ok = gzwrite(file, header.data(), static_cast<unsigned>(header.size())) == static_cast<int>(header.size());
  std::vector<unsigned char> row(static_cast<std::size_t>(kWidth * 3));
  for (int y = kHeight - 1; ok && y >= 0; --y) {
    for (int x = 0; x < kWidth; ++x) {
      const unsigned char* p = &bgrx[static_cast<std::size_t>((y * kWidth + x) * 4)];
      row[static_cast<std::size_t>(x * 3)] = p[2];
      row[static_cast<std::size_t>(x * 3 + 1)] = p[1];
      row[static_cast<std::size_t>(x * 3 + 2)] = p[0];
    }
    ok = gzwrite(file, row.data(), static_cast<unsigned>(row.size())) == static_cast<int>(row.size());
  }
  return gzclose(file) == Z_OK && ok;
}

// The stored picture in the screen's layout; empty when it cannot be read or
// has another size.
Picture ReadPicture(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return {};
  char header[32] = {};
  const std::string expected = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
  const int headerBytes = static_cast<int>(expected.size());
  Picture bgrx(static_cast<std::size_t>(kWidth * kHeight * 4));
  bool ok = gzread(file, header, static_cast<unsigned>(headerBytes)) == headerBytes && expected == header;
  std::vector<unsigned char> row(static_cast<std::size_t>(kWidth * 3));
  for (int y = kHeight - 1; ok && y >= 0; --y) {
    ok = gzread(file, row.data(), static_cast<unsigned>(row.size())) == static_cast<int>(row.size());
    for (int x = 0; ok && x < kWidth; ++x) {
      unsigned char* p = &bgrx[static_cast<std::size_t>((y * kWidth + x) * 4)];
      p[0] = row[static_cast<std::size_t>(x * 3 + 2)];
      p[1] = row[static_cast<std::size_t>(x * 3 + 1)];
      p[2] = row[static_cast<std::size_t>(x * 3)];
    }
  }
  gzclose(file);
  return ok ? bgrx : Picture{};
}

struct PictureDifference {
  double differingShare = 0;  // pixels with a channel off by more than the tolerance
  double meanDifference = 0;  // absolute, per channel
};

PictureDifference Compare(const Picture& a, const Picture& b) {
  PictureDifference d;
  const int pixels = kWidth * kHeight;
  double sum = 0;
  int differing = 0;
  for (int i = 0; i < pixels; ++i) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      const int delta = std::abs(a[static_cast<std::size_t>(i * 4 + c)] - b[static_cast<std::size_t>(i * 4 + c)]);
      sum += delta;
      worst = delta > worst ? delta : worst;
    }
    differing += worst > kPixelTolerance ? 1 : 0;
  }
  d.differingShare = static_cast<double>(differing) / pixels;
  d.meanDifference = sum / (3.0 * pixels);
  return d;
}

class EffectRender : public ::testing::Test {
 protected:
  void Frames(int count) { Frames(saver, count); }
  void Frames(GlyphRainSaver& scene, int count) {
    for (int i = 0; i < count; ++i) {
      clock.AdvanceSeconds(kFrame);
      ASSERT_EQ(scene.AdvanceFrame(win.Window(), win.Dc()), S_OK);
    }
  }

  // The window's pixels as the screen shows them.
  Picture Capture() {
    Picture bgrx(static_cast<std::size_t>(kWidth * kHeight * 4));
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, kWidth, kHeight, screen, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    GetDIBits(memory, bitmap, 0, kHeight, bgrx.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bgrx;
  }

  // Counts pixels of the picture on screen, in a region given as fractions
  // of the window (y from the bottom).
  PixelShares Count(double x0 = 0, double y0 = 0, double x1 = 1, double y1 = 1) {
    const std::vector<unsigned char> bgrx = Capture();
    return SharesOfKinds(bgrx.data(), kWidth, kHeight, kBgrx, x0, y0, x1, y1);
  }

  FakeClock clock;
  TestWindow win{"render", kWidth, kHeight, true};
  GlyphRainSaver saver{clock, kReferenceSeed};
};

// A sparse scene of every kind of glyph, sparks, noise and lines, drawn from
// a fixed seed on the driven clock, against the picture it gave when it was
// last judged right. On a mismatch (or with no reference) the picture seen is
// left in the test's folder for a look, and for copying over the reference
// once it is judged right.
TEST_F(EffectRender, SeededSparseSceneMatchesItsReferencePicture) {
  saver.options.density = 1000;
  saver.options.glyphRotation = 1;
  ASSERT_EQ(saver.CreateScene(win.Window(), win.Dc()), S_OK);
  clock.AdvanceSeconds(9.0);  // past the message; the logo's clock starts now
  Frames(7 * 30);             // past the logo

  const Picture seen = Capture();

  const Picture reference = ReadPicture(DRZ_REFERENCE_PICTURE);
  const PictureDifference d = reference.empty() ? PictureDifference{1.0, 255.0} : Compare(seen, reference);
  const bool matches = d.differingShare <= kMaxDifferingShare && d.meanDifference <= kMaxMeanDifference;
  if (!matches) WritePicture("seeded_scene.seen.ppm.gz", seen);
  EXPECT_FALSE(reference.empty()) << "no reference picture at " << DRZ_REFERENCE_PICTURE;
  EXPECT_LE(d.differingShare, kMaxDifferingShare);
  EXPECT_LE(d.meanDifference, kMaxMeanDifference);
  saver.ShutdownGL(win.Window(), win.Dc());
}

// One seed gives binary and numeric scenes the same streams in the same
// places (each set draws one random value per symbol), so their pictures
// differ only in the glyphs shown: a set that is not honoured shows as two
// equal pictures, and the same set drawn twice is the same picture.
TEST_F(EffectRender, BinaryAndNumericSetsShowOtherGlyphsInTheSamePlaces) {
  auto draw = [&](std::int32_t characterSet, std::vector<int>* symbols) {
    GlyphRainSaver scene(clock, kReferenceSeed);
    scene.options.glyph3DMode = Glyph3DDisable;
    scene.options.characterSet = characterSet;
    EXPECT_EQ(scene.CreateScene(win.Window(), win.Dc()), S_OK);
    clock.AdvanceSeconds(9.0);
    Frames(scene, 60);
    for (const GlyphCell& cell : scene.Streams().Cells()) symbols->push_back(cell.symbol);
    const Picture picture = Capture();
    scene.ShutdownGL(win.Window(), win.Dc());
    return picture;
  };
  std::vector<int> binarySymbols, numericSymbols, againSymbols;
  const Picture binary = draw(CharsetBinary, &binarySymbols);
  const Picture numeric = draw(CharsetNumeric, &numericSymbols);
  const Picture again = draw(CharsetBinary, &againSymbols);

  EXPECT_EQ(Compare(binary, again).differingShare, 0.0);
  EXPECT_GT(Compare(binary, numeric).differingShare, 0.01);
  std::sort(binarySymbols.begin(), binarySymbols.end());
  std::sort(numericSymbols.begin(), numericSymbols.end());
  const auto distinct = [](std::vector<int>& v) { return std::unique(v.begin(), v.end()) - v.begin(); };
  EXPECT_EQ(distinct(binarySymbols), 2);
  EXPECT_EQ(distinct(numericSymbols), 10);
}

TEST_F(EffectRender, DefaultSceneFillsWithGreenGlyphs) {
  ASSERT_EQ(saver.CreateScene(win.Window(), win.Dc()), S_OK);
  EXPECT_TRUE(saver.HasGLContext());
  EXPECT_EQ(saver.Width(), kWidth);
  EXPECT_EQ(saver.Height(), kHeight);
  EXPECT_GT(saver.GlyphMeshes().Count(), 0u);

  Frames(1);
  EXPECT_GT(saver.Streams().Cells().Length(), 0);
  clock.AdvanceSeconds(9.0);  // past the message and the logo
  Frames(60);
  const PixelShares c = Count();
  EXPECT_GT(c.green, 0.03);
  EXPECT_GT(c.black, 0.003);  // noise dots on the dark green background
  EXPECT_GT(saver.Lines().Lines().Length(), 0);

  ASSERT_EQ(saver.ShutdownGL(win.Window(), win.Dc()), S_OK);
  EXPECT_FALSE(saver.HasGLContext());
  EXPECT_EQ(saver.Width(), 0);
}

TEST_F(EffectRender, MessageShowsForTheFirstSecondsOnly) {
  saver.options.density = 0;
  ASSERT_EQ(saver.CreateScene(win.Window(), win.Dc()), S_OK);
  Frames(3);
  const PixelShares early = Count(0.1, 0.3, 0.9, 0.7);
  clock.AdvanceSeconds(8.5);
  Frames(3);
  const PixelShares late = Count(0.1, 0.3, 0.9, 0.7);
  EXPECT_GT(early.bright, 0.01);
  EXPECT_LT(late.bright, early.bright / 10);
  EXPECT_LT(late.green, 0.002);  // density 0: no glyphs at all
  saver.ShutdownGL(win.Window(), win.Dc());
}

TEST_F(EffectRender, FrameRateOverlayAppearsAtTheTopLeft) {
  saver.options.density = 0;
  saver.general.showFrameRate = 1;
  ASSERT_EQ(saver.CreateScene(win.Window(), win.Dc()), S_OK);
  clock.AdvanceSeconds(9.0);
  Frames(40);
  // A few characters of text: about 1 % of the corner's pixels, against none
  // where no overlay is drawn. The count varies with the digits shown.
  EXPECT_GT(Count(0.0, 0.94, 0.25, 1.0).bright, 0.004);
  EXPECT_LT(Count(0.75, 0.94, 1.0, 1.0).bright, 0.001);  // no date and time
  saver.ShutdownGL(win.Window(), win.Dc());
}

TEST_F(EffectRender, DateAndTimeOverlayAppearsAtTheTopRight) {
  saver.options.density = 0;
  saver.general.showDateTime = 1;
  ASSERT_EQ(saver.CreateScene(win.Window(), win.Dc()), S_OK);
  clock.AdvanceSeconds(9.0);
  Frames(2);
  EXPECT_GT(Count(0.75, 0.94, 1.0, 1.0).bright, 0.01);
  saver.ShutdownGL(win.Window(), win.Dc());
}

TEST_F(EffectRender, SecondInitGLReplacesTheContextAndKeepsDrawing) {
  ASSERT_EQ(saver.CreateScene(win.Window(), win.Dc()), S_OK);
  Frames(5);
  TestWindow other("render", kWidth, kHeight, true);
  ASSERT_EQ(saver.InitGL(other.Window(), other.Dc()), S_OK);
  EXPECT_TRUE(saver.HasGLContext());
  clock.AdvanceSeconds(9.0);
  Frames(30);
  EXPECT_GT(saver.Streams().Cells().Length(), 100);
  saver.ShutdownGL(other.Window(), other.Dc());
  EXPECT_FALSE(saver.HasGLContext());
}

TEST_F(EffectRender, NoDeviceContextFailsTheScene) {
  EXPECT_EQ(saver.CreateScene(win.Window(), nullptr), E_FAIL);
  EXPECT_FALSE(saver.HasGLContext());
}

}  // namespace

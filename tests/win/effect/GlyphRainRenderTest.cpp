// The scene built from the embedded art and drawn into a real window on the
// test display, with the effect's clocks driven by the test: what the front
// buffer shows after a number of frames.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effect/CharacterSets.h"
#include "effect/GlyphRainSaver.h"
#include "support/FakeClock.h"
#include "support/MessageCells.h"
#include "support/PixelKinds.h"
#include "support/PpmFile.h"
#include "support/SeededScenePicture.h"
#include "support/win/TestWindow.h"

namespace {

using namespace seeded_scene;

class EffectRender : public ::testing::Test {
 protected:
  void Frames(int count) { Frames(saver, count); }
  void Frames(GlyphRainSaver& scene, int count) {
    for (int i = 0; i < count; ++i) {
      clock.AdvanceSeconds(kFrame);
      ASSERT_EQ(scene.AdvanceFrame(win.Window(), win.Dc()), S_OK);
    }
  }

  // The window's pixels as the screen shows them: bottom row first, B G R x
  // per pixel.
  std::vector<unsigned char> Capture() {
    std::vector<unsigned char> bgrx(static_cast<std::size_t>(kWidth * kHeight * 4));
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
  // The same, top row first, as the reference picture holds it.
  RgbPicture Picture() { return FromBottomRowFirst(Capture(), kWidth, kHeight, kGdiBgrx); }

  // Counts pixels of the picture on screen, in a region given as fractions
  // of the window (y from the bottom).
  PixelShares Count(double x0 = 0, double y0 = 0, double x1 = 1, double y1 = 1) {
    const std::vector<unsigned char> bgrx = Capture();
    return SharesOfKinds(bgrx.data(), kWidth, kHeight, kGdiBgrx, x0, y0, x1, y1);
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

  const RgbPicture seen = Picture();

  const RgbPicture reference = ReadPpm(DRZ_REFERENCE_PICTURE);
  const PictureDifference d = DifferenceOf(seen, reference, kPixelTolerance);
  if (!MatchesReference(d)) WritePpm("seeded_scene.seen.ppm.gz", seen);
  EXPECT_TRUE(reference.HasSize(kWidth, kHeight))
      << "no " << kWidth << "x" << kHeight << " reference picture at " << DRZ_REFERENCE_PICTURE;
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
    const RgbPicture picture = Picture();
    scene.ShutdownGL(win.Window(), win.Dc());
    return picture;
  };
  std::vector<int> binarySymbols, numericSymbols, againSymbols;
  const RgbPicture binary = draw(CharsetBinary, &binarySymbols);
  const RgbPicture numeric = draw(CharsetNumeric, &numericSymbols);
  const RgbPicture again = draw(CharsetBinary, &againSymbols);

  EXPECT_EQ(DifferenceOf(binary, again, kPixelTolerance).differingShare, 0.0);
  EXPECT_GT(DifferenceOf(binary, numeric, kPixelTolerance).differingShare, 0.01);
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

// The message is stored in the ANSI code page (Windows-1252 in the test
// bed, as on a Western European Windows); its accented letters, which the
// built-in font lacks, come from a system font, one cell each, and the
// space between the words stays dark.
TEST_F(EffectRender, MessageInTheAnsiCodePageShowsItsAccentedLetters) {
  ASSERT_EQ(GetACP(), 1252u) << "the message below is stored in Windows-1252";
  const char line[] = "Caf\xE9 na\xEFve";
  const char shapes[] = "xxxx xxxxx";  // one per character: 'x' a letter, ' ' a blank
  lstrcpynA(saver.options.messageLine1, line, sizeof saver.options.messageLine1);
  saver.options.messageLine2[0] = '\0';
  saver.options.density = 0;
  ASSERT_EQ(saver.CreateScene(win.Window(), win.Dc()), S_OK);
  Frames(3);
  const std::size_t length = sizeof shapes - 1;
  for (std::size_t i = 0; i < length; ++i) {
    SCOPED_TRACE(i);
    const MessageCellBox box = UpperLineCell(length, i);
    const double bright = Count(box.x0, box.y0, box.x1, box.y1).bright;
    if (shapes[i] == 'x') {
      EXPECT_GT(bright, kLetterCellBright);
    } else {
      EXPECT_LT(bright, kBlankCellBright);
    }
  }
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

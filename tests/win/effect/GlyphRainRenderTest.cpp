// The scene built from the embedded art and drawn into a real window on the
// test display, with the effect's clocks driven by the test: what the front
// buffer shows after a number of frames.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "effect/GlyphRainSaver.h"
#include "native/effect/FakeClock.h"
#include "support/win/TestWindow.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr double kFrame = 1.0 / 30.0;

struct PixelCounts {
  double green = 0;   // glyph pixels
  double bright = 0;  // heads, message and overlay text
  double black = 0;   // noise dots
};

class EffectRender : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.AdvanceSeconds(kFrame);
      ASSERT_EQ(saver.AdvanceFrame(win.Window(), win.Dc()), S_OK);
    }
  }

  // The window's pixels as the screen shows them, bottom row first, B G R x.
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

  // Counts pixels of the picture on screen, in a region given as fractions
  // of the window (y from the bottom).
  PixelCounts Count(double x0 = 0, double y0 = 0, double x1 = 1, double y1 = 1) {
    const std::vector<unsigned char> bgrx = Capture();
    PixelCounts c;
    int n = 0;
    for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y) {
      for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x) {
        const unsigned char* p = &bgrx[static_cast<std::size_t>((y * kWidth + x) * 4)];
        const int b = p[0], g = p[1], r = p[2];
        ++n;
        if (g > r + 30 && g > b + 30 && g > 70) c.green += 1;
        if (g > 200 && r > 140 && b > 150) c.bright += 1;
        if (r + g + b < 12) c.black += 1;
      }
    }
    c.green /= n;
    c.bright /= n;
    c.black /= n;
    return c;
  }

  FakeClock clock;
  TestWindow win{"render", kWidth, kHeight, true};
  GlyphRainSaver saver{clock};
};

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
  const PixelCounts c = Count();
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
  const PixelCounts early = Count(0.1, 0.3, 0.9, 0.7);
  clock.AdvanceSeconds(8.5);
  Frames(3);
  const PixelCounts late = Count(0.1, 0.3, 0.9, 0.7);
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

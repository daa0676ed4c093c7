// The OpenGL context on the real pixel formats of Wine's display driver.

#include <gtest/gtest.h>
#include <windows.h>

#include <GL/gl.h>

#include <vector>

#include "saver/GLContext.h"
#include "saver/PixelFormatScore.h"

namespace {

// A small visible window of its own class with its own device context.
class TestWindow {
 public:
  TestWindow() {
    WNDCLASSA wc{};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);
    window_ = CreateWindowExA(0, kClassName, "gl context test", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr,
                              wc.hInstance, nullptr);
    dc_ = window_ ? GetDC(window_) : nullptr;
  }
  ~TestWindow() {
    if (dc_) ReleaseDC(window_, dc_);
    if (window_) DestroyWindow(window_);
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HDC Dc() const { return dc_; }

 private:
  static constexpr const char* kClassName = "DrizzletGLContextTest";
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

std::vector<PixelFormatTraits> DescribeAll(HDC dc) {
  std::vector<PixelFormatTraits> formats;
  PIXELFORMATDESCRIPTOR pfd{};
  for (int i = 1; DescribePixelFormat(dc, i, sizeof pfd, &pfd) != 0; ++i) {
    formats.push_back({pfd.dwFlags, pfd.iPixelType, pfd.cColorBits, pfd.cDepthBits});
  }
  return formats;
}

TEST(GLContext, PicksTheBestScoringRealFormatAndMakesItCurrent) {
  TestWindow window;
  ASSERT_NE(window.Dc(), nullptr);
  const std::vector<PixelFormatTraits> formats = DescribeAll(window.Dc());
  ASSERT_FALSE(formats.empty());
  const int expected = PickPixelFormat(formats);
  ASSERT_GT(expected, 0) << "the display offers no double-buffered RGBA OpenGL format";

  // No candidate scores higher, and no earlier candidate scores as high.
  const int best = ScorePixelFormat(formats[static_cast<std::size_t>(expected - 1)]);
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (!IsPixelFormatCandidate(formats[i])) continue;
    if (static_cast<int>(i + 1) < expected) {
      EXPECT_LT(ScorePixelFormat(formats[i]), best) << "format " << i + 1;
    } else {
      EXPECT_LE(ScorePixelFormat(formats[i]), best) << "format " << i + 1;
    }
  }

  HGLRC context = nullptr;
  int chosen = -1;
  ASSERT_TRUE(CreateGLContext(window.Dc(), &context, &chosen));
  EXPECT_EQ(chosen, expected);
  EXPECT_EQ(GetPixelFormat(window.Dc()), expected);
  EXPECT_EQ(wglGetCurrentContext(), context);
  EXPECT_NE(glGetString(GL_VERSION), nullptr);
  EXPECT_TRUE(DeleteGLContext(window.Dc(), context));
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

TEST(GLContext, FormatIndexIsOptional) {
  TestWindow window;
  HGLRC context = nullptr;
  ASSERT_TRUE(CreateGLContext(window.Dc(), &context));
  EXPECT_NE(context, nullptr);
  EXPECT_TRUE(DeleteGLContext(window.Dc(), context));
}

}  // namespace

// The OpenGL context on the real pixel formats of Wine's display driver.

#include <windows.h>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "saver/GLContext.h"
#include "saver/PixelFormatScore.h"
#include "support/win/TestWindow.h"

namespace {


TEST(GLContext, PicksTheBestScoringRealFormatAndMakesItCurrent) {
  TestWindow window("gl context test", 64, 64, true);
  ASSERT_NE(window.Dc(), nullptr);
  const std::vector<PixelFormatTraits> formats = DescribePixelFormats(window.Dc());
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
  TestWindow window("gl context test", 64, 64, true);
  HGLRC context = nullptr;
  ASSERT_TRUE(CreateGLContext(window.Dc(), &context));
  EXPECT_NE(context, nullptr);
  EXPECT_TRUE(DeleteGLContext(window.Dc(), context));
}

}  // namespace

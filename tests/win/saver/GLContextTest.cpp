// The OpenGL context on the real pixel formats of Wine's display driver. The
// chosen format is judged by what the system says of it, not by the saver's
// own enumeration and score.

#include <windows.h>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include "COMMON/GLContext.h"
#include "support/win/TestWindow.h"

namespace {

constexpr DWORD kRequiredFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
constexpr BYTE kMinDepthBits = 16;

PIXELFORMATDESCRIPTOR Describe(HDC dc, int format) {
  PIXELFORMATDESCRIPTOR pfd{};
  EXPECT_NE(DescribePixelFormat(dc, format, sizeof pfd, &pfd), 0) << "format " << format;
  return pfd;
}

bool IsDriverFormat(const PIXELFORMATDESCRIPTOR& pfd) {
  return (pfd.dwFlags & kRequiredFlags) == kRequiredFlags && pfd.iPixelType == PFD_TYPE_RGBA &&
         !(pfd.dwFlags & PFD_GENERIC_FORMAT) && pfd.cDepthBits >= kMinDepthBits;
}

// Whether the display offers a double-buffered RGBA OpenGL window format of
// the driver's own with a usable depth buffer.
bool OffersDriverFormat(HDC dc) {
  const int count = DescribePixelFormat(dc, 1, sizeof(PIXELFORMATDESCRIPTOR), nullptr);
  for (int i = 1; i <= count; ++i) {
    if (IsDriverFormat(Describe(dc, i))) return true;
  }
  return false;
}

TEST(GLContext, ChoosesADoubleBufferedRgbaFormatWithDepthAndMakesItCurrent) {
  TestWindow window("gl context test", 64, 64, true);
  ASSERT_NE(window.Dc(), nullptr);

  HGLRC context = nullptr;
  int chosen = -1;
  ASSERT_TRUE(CreateGLContext(window.Dc(), &context, &chosen));
  EXPECT_EQ(GetPixelFormat(window.Dc()), chosen);

  const PIXELFORMATDESCRIPTOR pfd = Describe(window.Dc(), chosen);
  EXPECT_EQ(pfd.dwFlags & kRequiredFlags, kRequiredFlags) << "flags " << std::hex << pfd.dwFlags;
  EXPECT_EQ(pfd.iPixelType, PFD_TYPE_RGBA);
  EXPECT_GE(pfd.cDepthBits, kMinDepthBits);
  // The system's generic formats are taken only when the driver has none.
  if (OffersDriverFormat(window.Dc())) {
    EXPECT_FALSE(pfd.dwFlags & PFD_GENERIC_FORMAT);
  }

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

// The run's context has one owner: it is current from Create on, refuses a
// second one over it, and is gone, not current any more, when released or
// when its owner goes.
TEST(GLContext, OwnerReleasesTheContextOnceAndWhenItGoes) {
  TestWindow window("gl context test", 64, 64, true);
  {
    GLContext owner;
    EXPECT_FALSE(owner.Create(nullptr));
    EXPECT_FALSE(owner.Holds());
    ASSERT_TRUE(owner.Create(window.Dc()));
    const HGLRC made = wglGetCurrentContext();
    EXPECT_NE(made, nullptr);
    EXPECT_FALSE(owner.Create(window.Dc()));
    EXPECT_EQ(wglGetCurrentContext(), made);
    EXPECT_TRUE(owner.Release());
    EXPECT_FALSE(owner.Holds());
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_TRUE(owner.Release());  // nothing held: nothing to do
    ASSERT_TRUE(owner.Create(window.Dc()));
  }
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

}  // namespace

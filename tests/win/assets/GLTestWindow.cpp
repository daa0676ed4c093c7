/*
 * Puts an OpenGL context on a test window and copies the back buffer out. The constructor takes
 * the device context, sets a pixel format, creates the context and makes it current, in that
 * order; a failure at any step leaves context_ null, which Ready() reports.
 */
#include "win/assets/GLTestWindow.h"

GLTestWindow::GLTestWindow(int width, int height, bool visible)
    : width_(width), height_(height), window_("assets test", width, height, visible) {
  const HDC dc = window_.Dc();
  if (!dc) {
    return;
  }
  PIXELFORMATDESCRIPTOR format = {};
  format.nSize = sizeof format;
  format.nVersion = 1;
  format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  format.iPixelType = PFD_TYPE_RGBA;
  format.cColorBits = 24;
  format.cAlphaBits = 8;
  format.cDepthBits = 24;
  const int index = ChoosePixelFormat(dc, &format);
  if (index == 0 || !SetPixelFormat(dc, index, &format)) {
    return;
  }
  HGLRC context = wglCreateContext(dc);
  if (context && wglMakeCurrent(dc, context)) {
    context_ = context;
    glViewport(0, 0, width, height);
  } else if (context) {
    wglDeleteContext(context);
  }
}

GLTestWindow::~GLTestWindow() {
  if (context_) {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context_);
  }
}

std::vector<std::uint8_t> GLTestWindow::ReadBackBuffer() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
  glFinish();
  glReadBuffer(GL_BACK);
  // Without this, the default alignment of 4 would pad a 50-pixel row from 150 to 152 bytes and
  // overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

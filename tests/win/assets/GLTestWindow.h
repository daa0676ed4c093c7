#pragma once
// A window with an OpenGL context made current, for tests that draw: RGBA,
// double-buffered, with a depth buffer. The back buffer is read with
// glReadPixels, so the window may stay hidden.

#include <windows.h>
#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "support/win/TestWindow.h"

class GLTestWindow {
 public:
  GLTestWindow(int width, int height, bool visible = false);
  GLTestWindow(const GLTestWindow&) = delete;
  GLTestWindow& operator=(const GLTestWindow&) = delete;
  ~GLTestWindow();

  bool Ready() const { return context_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  HDC DeviceContext() const { return window_.Dc(); }

  // The back buffer as RGB bytes, bottom row first.
  std::vector<std::uint8_t> ReadBackBuffer() const;

 private:
  int width_;
  int height_;
  TestWindow window_;
  HGLRC context_ = nullptr;
};

#pragma once
// An OpenGL context current on an offscreen GLX pbuffer of a given size, with
// 8-bit RGB colour and a depth buffer, on a display of the test's own; nothing is
// shown. Pixels() reads back what was drawn.

#include <X11/Xlib.h>
#include <GL/glx.h>

#include <cstdint>
#include <vector>

class OffscreenGL {
 public:
  OffscreenGL(const char* display, int width, int height);
  OffscreenGL(const OffscreenGL&) = delete;
  OffscreenGL& operator=(const OffscreenGL&) = delete;
  ~OffscreenGL();

  bool IsCurrent() const { return current_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // R G B A per pixel, bottom row first (as OpenGL reads them).
  std::vector<std::uint8_t> Pixels() const;

 private:
  int width_;
  int height_;
  Display* display_ = nullptr;
  GLXPbuffer pbuffer_ = 0;
  GLXContext context_ = nullptr;
  bool current_ = false;
};

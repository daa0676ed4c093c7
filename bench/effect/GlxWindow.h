#pragma once
// A mapped, double-buffered GLX window of a given size with its context
// current: the drawable a screen saver presents to, so that a swap costs
// what it costs the program (on Xvfb with a software renderer: the copy of
// the back buffer into the server).

#include <X11/Xlib.h>
#include <GL/glx.h>

class GlxWindow {
 public:
  // depthBits 0 asks for a visual without a depth buffer.
  GlxWindow(const char* display, int width, int height, int depthBits);
  GlxWindow(const GlxWindow&) = delete;
  GlxWindow& operator=(const GlxWindow&) = delete;
  ~GlxWindow();

  bool IsCurrent() const { return current_; }
  void Swap() { glXSwapBuffers(display_, window_); }

 private:
  Display* display_ = nullptr;
  Window window_ = 0;
  Colormap colormap_ = 0;
  GLXContext context_ = nullptr;
  bool current_ = false;
};

#pragma once
// The OpenGL context the program draws with, current on its window from
// creation to destruction. A visual without double buffering (a window given
// by someone else may have one) is drawn into directly and finished with
// glFinish instead of a buffer swap.

#include <GL/glx.h>

#include <memory>
#include <string>

class GlxContext {
 public:
  // Null, with a one-line reason in error, when no context can be made
  // current on the window.
  static std::unique_ptr<GlxContext> Create(Display* display, Window window, XVisualInfo& visual, std::string& error);
  ~GlxContext();
  GlxContext(const GlxContext&) = delete;
  GlxContext& operator=(const GlxContext&) = delete;

  // Shows the frame just drawn.
  void Present();

 private:
  GlxContext(Display* display, Window window, GLXContext context, bool doubleBuffered);

  Display* display_;
  Window window_;
  GLXContext context_;
  bool doubleBuffered_;
};

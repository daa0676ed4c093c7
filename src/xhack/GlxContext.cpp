/*
 * Create makes a context for the visual and binds it to the window before it builds the object, so
 * a GlxContext starts out with a current context that it owns. If binding fails, no object exists
 * yet to clean up, and Create destroys the context itself.
 */
#include "xhack/GlxContext.h"

#include <GL/gl.h>

std::unique_ptr<GlxContext> GlxContext::Create(Display* display, Window window, XVisualInfo& visual,
                                               std::string& error) {
  const GLXContext context = glXCreateContext(display, &visual, nullptr, True);
  if (context == nullptr) {
    error = "drizzlet: no OpenGL context for the window's visual";
    return nullptr;
  }
  if (glXMakeCurrent(display, window, context) == False) {
    glXDestroyContext(display, context);
    error = "drizzlet: the OpenGL context cannot draw into the window";
    return nullptr;
  }
  // Stays 0 if the query fails, in which case Present uses glFinish.
  int doubleBuffered = 0;
  glXGetConfig(display, &visual, GLX_DOUBLEBUFFER, &doubleBuffered);
  return std::unique_ptr<GlxContext>(new GlxContext(display, window, context, doubleBuffered != 0));
}

GlxContext::GlxContext(Display* display, Window window, GLXContext context, bool doubleBuffered)
    : display_(display), window_(window), context_(context), doubleBuffered_(doubleBuffered) {}

GlxContext::~GlxContext() {
  // Unbound first, because GLX puts off destroying a context that is still current.
  glXMakeCurrent(display_, None, nullptr);
  glXDestroyContext(display_, context_);
}

void GlxContext::Present() {
  if (doubleBuffered_) {
    glXSwapBuffers(display_, window_);
  } else {
    glFinish();
  }
}

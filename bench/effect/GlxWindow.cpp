/*
 * Connects to an X display, maps a window on a visual with the requested colour and depth sizes,
 * and makes a GLX context current on it. Construction stops early when the display or visual is
 * missing, leaving the later handles zero and current_ false, so callers test IsCurrent() before
 * drawing. The destructor relies on those zeros to release just what was acquired, closing the
 * connection last.
 */
#include "GlxWindow.h"

namespace {

// 8-bit RGB, double buffered, with a depth buffer of the given bits: the
// Windows saver's pixel format has one, the Linux program's visual none.
XVisualInfo* ChooseVisual(Display* display, int depthBits) {
  int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                      GLX_DEPTH_SIZE, depthBits, None};
  return glXChooseVisual(display, DefaultScreen(display), attributes);
}

void WaitUntilMapped(Display* display, Window window) {
  XEvent event;
  do {
    XWindowEvent(display, window, StructureNotifyMask, &event);
  } while (event.type != MapNotify);
}

}  // namespace

GlxWindow::GlxWindow(const char* display, int width, int height, int depthBits) {
  display_ = XOpenDisplay(display);
  if (!display_) return;
  XVisualInfo* visual = ChooseVisual(display_, depthBits);
  if (!visual) return;
  const Window root = RootWindow(display_, visual->screen);
  colormap_ = XCreateColormap(display_, root, visual->visual, AllocNone);
  XSetWindowAttributes attributes{};
  attributes.colormap = colormap_;
  // Selected before XMapWindow, because WaitUntilMapped would block forever if the MapNotify went
  // unreported.
  attributes.event_mask = StructureNotifyMask;
  // Keeps a window manager from redirecting the map request or altering the requested size.
  attributes.override_redirect = True;
  window_ = XCreateWindow(display_, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                          visual->depth, InputOutput, visual->visual,
                          CWColormap | CWEventMask | CWOverrideRedirect, &attributes);
  XMapWindow(display_, window_);
  WaitUntilMapped(display_, window_);
  context_ = glXCreateContext(display_, visual, nullptr, True);
  XFree(visual);
  current_ = context_ && glXMakeCurrent(display_, window_, context_);
}

GlxWindow::~GlxWindow() {
  if (!display_) return;
  // GLX defers destroying a context that is still current, so it is released first.
  glXMakeCurrent(display_, None, nullptr);
  if (context_) glXDestroyContext(display_, context_);
  if (window_) XDestroyWindow(display_, window_);
  if (colormap_) XFreeColormap(display_, colormap_);
  XCloseDisplay(display_);
}

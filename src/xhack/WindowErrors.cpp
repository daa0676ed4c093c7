#include "xhack/WindowErrors.h"

namespace {
// The instance Xlib's handler reports to; see the header.
WindowErrors* current = nullptr;
}  // namespace

WindowErrors::WindowErrors(Display* display) : display_(display), previous_(XSetErrorHandler(OnError)) {
  current = this;
}

WindowErrors::~WindowErrors() {
  XSync(display_, False);
  XSetErrorHandler(previous_);
  current = nullptr;
}

int WindowErrors::OnError(Display* display, XErrorEvent* error) {
  WindowErrors* watch = current;
  if (watch == nullptr) return 0;
  // Requests made while the window goes away may name resources that went
  // with it (a GLX drawable, a shared image), so after the first error on
  // the window every error is one of its end.
  if (watch->gone_ || (watch->window_ != 0 && error->resourceid == watch->window_)) {
    watch->gone_ = true;
    return 0;
  }
  return watch->previous_ != nullptr ? watch->previous_(display, error) : 0;
}

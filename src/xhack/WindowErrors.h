#pragma once
// The X errors about the window drizzlet draws into. The window going away
// is the normal end of a module's run: XScreenSaver destroys it when the
// saver is dismissed, often while a frame is being drawn or shown, and every
// request on it after that fails. While an instance lives, an error that
// names the window marks it gone and is not printed, and the run ends
// quietly; any other error takes Xlib's usual course (a message, exit 1).
//
// Xlib's error handler is one function of the whole process with no context
// of its own, so at most one instance may live at a time.

#include <X11/Xlib.h>

class WindowErrors {
 public:
  explicit WindowErrors(Display* display);
  // Takes in the errors still on their way first.
  ~WindowErrors();
  WindowErrors(const WindowErrors&) = delete;
  WindowErrors& operator=(const WindowErrors&) = delete;

  // The window whose errors mean it has gone.
  void Watch(Window window) { window_ = window; }
  // Whether an error on the window has come in (Xlib reads errors with the
  // replies and events, so this lags the server a little).
  bool Gone() const { return gone_; }

 private:
  static int OnError(Display* display, XErrorEvent* error);

  Display* display_;
  XErrorHandler previous_;
  Window window_ = 0;
  bool gone_ = false;
};

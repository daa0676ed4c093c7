#pragma once
// The window drizzlet draws into, found or made as the command line says:
// the root window or the virtual root a desktop puts over it, a window given
// by its id, or a resizable top-level window of the program's own that the
// window manager's close button ends. Each comes with the visual OpenGL
// draws it in; the program's own window is destroyed with its owner, the
// others belong to whoever made them.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <string>

#include "xhack/ModuleCommandLine.h"

struct XVisualInfoDeleter {
  void operator()(XVisualInfo* info) const { XFree(info); }
};
using VisualInfoPtr = std::unique_ptr<XVisualInfo, XVisualInfoDeleter>;

class TargetWindow {
 public:
  // Null, with a one-line reason in error, when the window cannot be found
  // or made, or OpenGL cannot draw in its visual.
  static std::unique_ptr<TargetWindow> Open(Display* display, const ModuleCommandLine& line, std::string& error);
  ~TargetWindow();
  TargetWindow(const TargetWindow&) = delete;
  TargetWindow& operator=(const TargetWindow&) = delete;

  Window Id() const { return window_; }
  const XVisualInfo& Visual() const { return *visual_; }
  // Whether the window covers the screen (the root or a virtual root), so
  // that each monitor gets a viewport of its own.
  bool CoversScreen() const { return coversScreen_; }
  // The size now (as the server last told it) and the window's place on the
  // root window.
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Left() const { return left_; }
  int Top() const { return top_; }

  // What one event means for the window: a new size is kept here.
  enum class EventMeaning { Nothing, Redraw, Resized, Closed };
  EventMeaning Handle(const XEvent& event);

 private:
  TargetWindow(Display* display, Window window, VisualInfoPtr visual, bool owned, bool coversScreen);
  bool ReadGeometry();

  Display* display_;
  Window window_;
  VisualInfoPtr visual_;
  bool owned_;
  bool coversScreen_;
  Colormap colormap_ = None;  // of the program's own window
  Atom deleteWindow_ = None;  // WM_DELETE_WINDOW of the program's own window
  int width_ = 0, height_ = 0, left_ = 0, top_ = 0;
};

#pragma once
// The program's one connection to the X server, closed with its owner.

#include <X11/Xlib.h>

#include <string>

class XDisplay {
 public:
  // Opens the named display, or $DISPLAY without a name; Get() is null when
  // that fails.
  explicit XDisplay(const char* name = nullptr) : display_(XOpenDisplay(name)) {}
  explicit XDisplay(const std::string& name) : XDisplay(name.empty() ? nullptr : name.c_str()) {}
  ~XDisplay() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  Display* Get() const { return display_; }

 private:
  Display* display_;
};

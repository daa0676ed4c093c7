#pragma once
// Reading the windows of an X screen: the top-level windows (the root's
// children) and a window's one-value property, such as a virtual root's
// __SWM_VROOT or a client's _NET_WM_PID.

#include <X11/Xlib.h>

#include <optional>
#include <vector>

// The children of the root window, bottom of the stack first.
std::vector<Window> TopLevelWindows(Display* display);

// The value of a property of the window that holds one 32-bit item of the
// type, or nothing.
std::optional<unsigned long> OneValueProperty(Display* display, Window window, Atom property, Atom type);

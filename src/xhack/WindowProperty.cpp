/*
 * Wraps two Xlib queries so that callers get plain values and the buffers Xlib allocates are freed
 * here.
 */
#include "xhack/WindowProperty.h"

std::vector<Window> TopLevelWindows(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<Window> windows;
  // A failed query gives an empty list, the same as a root without children.
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return windows;
  windows.assign(children, children + count);
  if (children != nullptr) XFree(children);
  return windows;
}

std::optional<unsigned long> OneValueProperty(Display* display, Window window, Atom property, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<unsigned long> value;
  // Asks for one 32-bit unit from offset 0, so a property with three items still yields its first.
  // A missing property or another type fails the checks and gives nothing.
  if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format, &items, &after, &data) ==
          Success &&
      actualType == type && format == 32 && items == 1 && data != nullptr) {
    // Xlib hands 32-bit items over as longs.
    value = static_cast<unsigned long>(*reinterpret_cast<const long*>(data));
  }
  if (data != nullptr) XFree(data);
  return value;
}

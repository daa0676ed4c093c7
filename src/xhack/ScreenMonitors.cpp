/*
 * Turns each origin and size from Xinerama into left, top, right and bottom edges, so a 1920 by
 * 1080 monitor at (1920, 0) becomes 1920, 0, 3840, 1080.
 */
#include "xhack/ScreenMonitors.h"

#include <X11/extensions/Xinerama.h>

std::vector<ScreenRect> ScreenMonitors(Display* display) {
  std::vector<ScreenRect> monitors;
  int eventBase = 0, errorBase = 0;
  // A server can offer the extension and still have it inactive, so both are asked.
  if (XineramaQueryExtension(display, &eventBase, &errorBase) == False || XineramaIsActive(display) == False) {
    return monitors;
  }
  int count = 0;
  XineramaScreenInfo* screens = XineramaQueryScreens(display, &count);
  for (int i = 0; i < count; ++i) {
    const XineramaScreenInfo& s = screens[i];
    monitors.push_back({s.x_org, s.y_org, s.x_org + s.width, s.y_org + s.height});
  }
  if (screens != nullptr) XFree(screens);
  return monitors;
}

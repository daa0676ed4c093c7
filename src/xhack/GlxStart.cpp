#include "xhack/GlxStart.h"

#include <GL/glx.h>

#include "xhack/UncheckedAllocations.h"

bool StartGlx(Display* display) {
  const UncheckedAllocations unchecked;
  int major = 0, minor = 0;
  if (glXQueryVersion(display, &major, &minor) == False) return false;
  // The driver's screen is made with the first look at its configurations.
  int count = 0;
  GLXFBConfig* configs = glXGetFBConfigs(display, DefaultScreen(display), &count);
  if (configs != nullptr) XFree(configs);
  return true;
}

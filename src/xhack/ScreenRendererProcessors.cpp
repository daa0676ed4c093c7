/*
 * Takes the default screen's area, multiplied in 64 bits so it cannot overflow, as the largest
 * picture size.
 */
#include "xhack/ScreenRendererProcessors.h"

#include "COMMON/RendererProcessors.h"

int ScreenRendererProcessors(Display* display, std::int32_t frameRate) {
  const int screen = DefaultScreen(display);
  const std::int64_t pixels = static_cast<std::int64_t>(DisplayWidth(display, screen)) * DisplayHeight(display, screen);
  return RendererProcessors(pixels, frameRate);
}

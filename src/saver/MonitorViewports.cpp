/*
 * Turns screen rectangles into OpenGL viewports in three steps: order the monitors, clip each to
 * the window, then convert what is left to window coordinates. Monitors without a visible part
 * drop out, and the whole-window fallback applies only when none remains.
 */
#include "saver/MonitorViewports.h"

#include <algorithm>

namespace {

bool HoldsScreenOrigin(const ScreenRect& monitor) {
  return monitor.left <= 0 && 0 < monitor.right && monitor.top <= 0 && 0 < monitor.bottom;
}

// The part of the monitor inside the window, or an empty rectangle.
ScreenRect Overlap(const ScreenRect& window, const ScreenRect& monitor) {
  ScreenRect part{std::max(window.left, monitor.left), std::max(window.top, monitor.top),
                  std::min(window.right, monitor.right), std::min(window.bottom, monitor.bottom)};
  // Rectangles that miss or merely touch each other end up here; the zero rectangle lets the
  // caller test the width alone.
  if (part.right <= part.left || part.bottom <= part.top) return ScreenRect{};
  return part;
}

Viewport InWindow(const ScreenRect& window, const ScreenRect& part) {
  // Screen y grows downwards and viewport y upwards: a window bottom of 1080 and a part bottom of
  // 768 give y 312.
  return Viewport{part.left - window.left, window.bottom - part.bottom, part.Width(), part.Height()};
}

}  // namespace

std::vector<Viewport> MonitorViewports(const ScreenRect& window, const std::vector<ScreenRect>& monitors) {
  std::vector<ScreenRect> ordered = monitors;
  // A stable partition, since a plain one could shuffle the other monitors out of their given
  // order.
  std::stable_partition(ordered.begin(), ordered.end(), HoldsScreenOrigin);
  std::vector<Viewport> viewports;
  for (const ScreenRect& monitor : ordered) {
    const ScreenRect part = Overlap(window, monitor);
    if (part.Width() > 0) viewports.push_back(InWindow(window, part));
  }
  if (viewports.empty() && window.Width() > 0 && window.Height() > 0) {
    viewports.push_back(Viewport{0, 0, window.Width(), window.Height()});
  }
  return viewports;
}

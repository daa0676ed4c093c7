#pragma once
// How the full-screen window fills a desktop of several monitors. The window
// covers the whole virtual screen (every monitor, including monitors left of
// or above the primary one at negative coordinates), and the scene is drawn
// once per monitor, into a viewport that is exactly that monitor's part of
// the window: each monitor shows the whole rain at its own pixels and
// proportions, as a single monitor would, so no monitor shows a picture
// stretched across a wide desktop, and the gaps of an irregular desktop
// (monitors of different heights) are left black rather than drawn into.

#include <cstdint>
#include <vector>

// A rectangle in screen pixels: left and top inside, right and bottom past it.
struct ScreenRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  bool operator==(const ScreenRect&) const = default;
};

// A part of a window's client area in OpenGL's viewport terms: from the
// client area's lower left corner, y upwards.
struct Viewport {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const Viewport&) const = default;
};

// The viewports of a window at the given screen rectangle: one per monitor
// that it overlaps, clipped to the window, the primary monitor (the one at
// the screen's origin) first and the others in the order given. A window that
// overlaps no monitor (or a list without monitors) gets one viewport over its
// whole area.
std::vector<Viewport> MonitorViewports(const ScreenRect& window, const std::vector<ScreenRect>& monitors);

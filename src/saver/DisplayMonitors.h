#pragma once
// The monitors of the desktop as the system reports them, and the viewports
// that a saver window draws its scene into (one per monitor; see
// MonitorViewports.h).

#include <windows.h>

#include <vector>

#include "saver/MonitorViewports.h"

// The virtual screen: the rectangle around every monitor, in screen pixels.
ScreenRect VirtualScreen();

// Every monitor's rectangle, in the order the system lists them.
std::vector<ScreenRect> DisplayMonitors();

// Where the desktop's monitors are: the virtual screen and every monitor.
struct DesktopLayout {
  ScreenRect screen;
  std::vector<ScreenRect> monitors;
  bool operator==(const DesktopLayout&) const = default;
};
DesktopLayout CurrentDesktopLayout();

// The viewports of a window's client area: one per monitor for a top-level
// window, one over the whole client area for a child (the preview).
std::vector<Viewport> WindowViewports(HWND window);

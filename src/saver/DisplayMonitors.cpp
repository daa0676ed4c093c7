/*
 * Queries the system afresh on each call, keeping no state, and hands the desktop's geometry on as
 * screen rectangles, which a window's client area is matched against.
 */
#include "saver/DisplayMonitors.h"

namespace {

ScreenRect FromRect(const RECT& rect) { return ScreenRect{rect.left, rect.top, rect.right, rect.bottom}; }

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // A monitor whose details cannot be read is left out, and the enumeration goes on.
  if (GetMonitorInfoA(monitor, &info))
    reinterpret_cast<std::vector<ScreenRect>*>(list)->push_back(FromRect(info.rcMonitor));
  return TRUE;
}

// The client area in screen coordinates.
ScreenRect ClientOnScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // The count of 2 maps the rectangle's two corners in place.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return FromRect(client);
}

}  // namespace

ScreenRect VirtualScreen() {
  const std::int32_t left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const std::int32_t top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  // The metrics give a size, not an edge: left -1920 and width 3840 make right 1920.
  return ScreenRect{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

std::vector<ScreenRect> DisplayMonitors() {
  std::vector<ScreenRect> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

DesktopLayout CurrentDesktopLayout() { return DesktopLayout{VirtualScreen(), DisplayMonitors()}; }

std::vector<Viewport> WindowViewports(HWND window) {
  const ScreenRect client = ClientOnScreen(window);
  const bool child = (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0;
  // An empty list makes MonitorViewports return one viewport over the whole client area.
  return MonitorViewports(client, child ? std::vector<ScreenRect>{} : DisplayMonitors());
}

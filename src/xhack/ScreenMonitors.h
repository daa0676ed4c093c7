#pragma once
// The monitors of the X screen, as Xinerama reports them (an X server with
// RandR answers the same query from its outputs), in root-window pixels.
// Empty when the server knows of none; the whole window is then one viewport.

#include <X11/Xlib.h>

#include <vector>

#include "saver/MonitorViewports.h"

std::vector<ScreenRect> ScreenMonitors(Display* display);

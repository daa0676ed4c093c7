#pragma once
// The processors the program's OpenGL driver starts on for its pictures on
// the display's default screen: no picture of the program's is larger than
// the screen, and the driver starts before the program's window is known.

#include <X11/Xlib.h>

#include <cstdint>

// At frameRate pictures a second (kUncappedFrameRate: as often as it can).
int ScreenRendererProcessors(Display* display, std::int32_t frameRate);

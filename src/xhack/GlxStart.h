#pragma once
// Loads the display's OpenGL driver before the program's first GLX request,
// outside the leak check (UncheckedAllocations.h).

#include <X11/Xlib.h>

// False when the display has no GLX.
bool StartGlx(Display* display);

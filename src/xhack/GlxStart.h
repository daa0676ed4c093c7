#pragma once
// Loads the display's OpenGL driver before the program's first GLX request,
// and keeps it loaded to the end of the process.
//
// Mesa's driver keeps some of its own allocations to the end of the process;
// were it unloaded when the display closes, the leak report of a sanitized
// build could not even name it (DriverLeakSuppression.cpp suppresses it by
// the driver's file name).

#include <X11/Xlib.h>

// False when the display has no GLX.
bool StartGlx(Display* display);

#pragma once
// The colours of the command line given by name ("red", "dark slate gray"),
// read from the X server's colour database once the display is open. A name
// the server does not know leaves the option at its default, with a warning.

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "xhack/ModuleCommandLine.h"

// Sets line.effect's colours from line.namedColors; returns one warning
// line for each name the server does not know.
std::vector<std::string> ResolveColorNames(Display* display, ModuleCommandLine& line);

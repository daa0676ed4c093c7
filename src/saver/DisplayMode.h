#pragma once
// Switching the display to the saver's own mode for the full-screen run and
// back. Zero width, height or depth restores the display's own mode.

// True when the display now runs the requested mode (or was restored); false
// after the failure has been reported in a message box, with the display as it was.
bool SwitchDisplayMode(int width, int height, int bitsPerPixel, int refreshRate);

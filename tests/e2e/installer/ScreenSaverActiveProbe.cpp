// Asks the running session whether the screen saver is switched on, as the
// system itself decides it: exits with 1 when on, 0 when off and 2 when the
// session does not say.
#include <windows.h>

int main() {
  BOOL active = FALSE;
  if (!SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active, 0)) return 2;
  return active ? 1 : 0;
}

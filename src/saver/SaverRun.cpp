#include "saver/SaverHost.h"

// The saver window and its loop are not part of this build yet: preview and
// full-screen runs end at once.
void SaverHost::DoSaver(HWND, int) {}

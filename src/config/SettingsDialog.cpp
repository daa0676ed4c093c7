#include "config/SettingsDialog.h"

// The settings dialog is not part of this build yet: the configuration run
// ends without showing anything.
void ShowSettingsDialog(HWND) {}

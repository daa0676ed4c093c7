#pragma once
// The modal, tabbed settings dialog of the configuration run.

#include <windows.h>

void ShowSettingsDialog(HWND owner);

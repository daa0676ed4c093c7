#pragma once
// The modal, tabbed Settings dialog of the configuration run: the effect's
// page first, then the music, general and About pages. OK saves every
// option, Cancel (also Escape, Enter and the close button) saves nothing.

#include <windows.h>

class SaverHost;

// Shows the dialog for the host and returns when it ends: 1 after OK, 2
// after Cancel, 0 when the user chose to visit the newer release's page.
INT_PTR ShowSettingsDialog(HINSTANCE instance, SaverHost& host, HWND owner);

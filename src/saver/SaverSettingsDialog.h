#pragma once
// The Settings dialog of the configuration run, for the host: every message
// of the dialog and of its pages goes to the host's dialog method.

#include <windows.h>

#include "config/SettingsDialogState.h"

class SaverHost;

// Shows the dialog for the host and returns when it ends: 1 after OK, 2
// after Cancel, 0 when the user chose to visit the newer release's page. The
// About page's support e-mail carries the report that systemReport gives.
INT_PTR ShowSettingsDialog(HINSTANCE instance, SaverHost& host, HWND owner, SystemReportSource systemReport);

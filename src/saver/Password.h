#pragma once
// The screen-saver password of the Windows 9x family: verification before the
// full-screen saver closes, and the change asked for by the password run mode.
// The NT family guards the password itself, so there both do nothing.

#include <windows.h>

// Nonzero when the saver may close: the password was verified, or there is no
// password routine to ask.
BOOL VerifyPassword(HWND window);

// Asks the system to change the screen-saver password, owned by parent.
void ChangePassword(HWND parent);

#pragma once
// The hidden MCI window that plays a music file inside the saver.

#include <windows.h>

struct MusicWindow {
  HWND window = nullptr;  // null when it could not be created
  bool playing = false;   // the file opened and its playback started
};

// Creates the window as a hidden child of `owner` for the file and starts it
// from the beginning. Errors and mode changes are reported to `owner` (with
// ANSI texts), never shown as dialogs; some devices report errors about
// optional commands while the window opens, so whether the file plays is
// told by the play command's own result.
MusicWindow CreateMusicWindow(HWND owner, HINSTANCE instance, const char* musicPath);

// Stops the playback and destroys the window, if it still exists.
void CloseMusicWindow(HWND window);

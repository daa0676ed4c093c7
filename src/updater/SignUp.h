#pragma once
// qvupdate's one run: when the machine is online, the newsletter dialog;
// whatever the user does there (Continue, Enter, Escape, closing it), one
// worker then sends the installation notice, and the dialog ends when the
// worker is done or after 10 seconds.
//
// The state below is shared by the dialog thread and the worker. The dialog
// writes the typed texts and the send-contact mark before it starts the
// worker and never changes them afterwards; the worker only reads them.

#include <windows.h>

#include <string>

struct SignUpState {
  HINSTANCE instance = nullptr;
  std::string commandLine;  // the program's own command line, possibly empty
  std::string name;         // taken from the dialog at Continue
  std::string email;
  bool sendContact = false;  // the e-mail address looked plausible at Continue
  bool started = false;      // the worker was started; later commands do nothing
  HWND dialog = nullptr;
  int progress = 0;  // next position of the progress bar
};

// The whole run; offline (as `isConnected` tells) it ends at once. Returns 0.
int RunSignUp(HINSTANCE instance, const char* commandLine, bool (*isConnected)());

// The worker that sends the notice; its parameter is the state.
DWORD WINAPI NotifyWorker(void* state);

// The message the worker posts to the dialog when it is done.
inline constexpr UINT kNoticeSentMessage = WM_APP + 1;

#pragma once
// The user's screen-saver choice as the Screen Saver Settings keep it: the
// saver file in SCRNSAVE.EXE under HKCU\Control Panel\Desktop, and whether
// the screen saver is switched on, which the running session holds itself.

#include <windows.h>

#include <optional>
#include <string>

// The saver file the user has chosen; none when no saver is chosen.
std::optional<std::wstring> ChosenSaver();

// Chooses the saver file; the system error code when it cannot be written.
LONG ChooseSaver(const std::wstring& saverPath);

// Removes the choice (the Screen Saver Settings then show "(None)"); the
// system error code when it cannot be removed, success when there was none.
LONG ForgetChosenSaver();

// Switches the screen saver on in the running session and for the next
// sign-in, and tells the open windows; the system error code on failure.
DWORD ActivateScreenSaver();

// Whether chosen names the file at saverPath: the same full path in any
// letter case, or its short 8.3 form, which the Screen Saver Settings may
// write.
bool ChoiceNamesSaver(const std::wstring& chosen, const std::wstring& saverPath);

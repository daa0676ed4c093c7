#pragma once
// The system's media player, as the saver's music uses it: started on a file
// through the shell, closed again, and one of its settings switched off for
// the time of a run.

#include <cstdint>

class ProcessFinder;

// Asks the shell to open the file with the media player, with no owner and
// without activating the player (activation would end the saver).
bool PlayThroughShell(const char* musicPath);

// Closes the running media player: WM_CLOSE to each of its top-level windows,
// then up to 5 seconds for it to end, then termination. False when no player
// runs, or it could neither end nor be terminated.
bool ClosePlayer(const ProcessFinder& finder);

// Reads the player's setting; when it is non-zero, writes 0 and returns the
// old value. 0 when the setting is missing or already 0 (nothing to restore).
std::uint32_t SwitchOffPlayerSetting();

// Writes the value saved by SwitchOffPlayerSetting back.
void RestorePlayerSetting(std::uint32_t value);

/*
 * Starts music through the shell, closes the media player and switches a registry setting of the
 * player off and back again. Closing asks the player's windows first and ends the process by force
 * only when the wait for it does not succeed. The setting's old value is left to the caller: what
 * switching off returns is what restoring takes later.
 */
#include "config/MediaPlayer.h"

#include <windows.h>
#include <shellapi.h>

#include "COMMON/EncodedText.h"
#include "COMMON/RegistryKey.h"
#include "config/LinkTexts.h"
#include "config/MusicTexts.h"
#include "config/ProcessFinder.h"

namespace {

constexpr DWORD kPlayerCloseMilliseconds = 5000;
constexpr INT_PTR kShellErrorLimit = 32;  // shell results above this are success
constexpr REGSAM kPlayerSettingsRights = KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

struct CloseRequest {
  DWORD processId;
};

BOOL CALLBACK PostCloseToWindowOf(HWND window, LPARAM param) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Posted, not sent, so a player that does not respond cannot block the enumeration.
  if (owner == reinterpret_cast<const CloseRequest*>(param)->processId) PostMessageA(window, WM_CLOSE, 0, 0);
  // TRUE goes on to the next window, since the process may own several.
  return TRUE;
}

RegistryKey PlayerSettingsKey() {
  return RegistryKey::Create(HKEY_CURRENT_USER, EncodedText(MusicTexts::PlayerSettingsKey()), kPlayerSettingsRights);
}

void WriteSetting(const RegistryKey& key, DWORD value) {
  RegSetValueExA(key.Get(), EncodedText(MusicTexts::PlayerSettingValue()), 0, REG_DWORD,
                 reinterpret_cast<const BYTE*>(&value), sizeof value);
}

}  // namespace

bool PlayThroughShell(const char* musicPath) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, EncodedText(LinkTexts::ShellOpenVerb()), musicPath, nullptr, nullptr, SW_SHOWNOACTIVATE));
  return result > kShellErrorLimit;
}

bool ClosePlayer(const ProcessFinder& finder) {
  const auto player = finder.Find(EncodedText(MusicTexts::PlayerExecutable()));
  if (!player) return false;
  CloseRequest request{player->id};
  EnumWindows(PostCloseToWindowOf, reinterpret_cast<LPARAM>(&request));
  // The process handle is signalled once the player has ended; a timeout after 5 seconds or a
  // failed wait leads to termination.
  if (WaitForSingleObject(player->process.Get(), kPlayerCloseMilliseconds) == WAIT_OBJECT_0) return true;
  return TerminateProcess(player->process.Get(), 0) != 0;
}

// A result of 0 means that nothing was changed: the key did not open, or the value is unreadable
// or already 0.
std::uint32_t SwitchOffPlayerSetting() {
  const RegistryKey key = PlayerSettingsKey();
  if (!key.IsOpen()) return 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegQueryValueExA(key.Get(), EncodedText(MusicTexts::PlayerSettingValue()), nullptr, nullptr,
                       reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
      value == 0) {
    return 0;
  }
  WriteSetting(key, 0);
  return value;
}

// Writes a 0 as well, and creates the value if it is missing.
void RestorePlayerSetting(std::uint32_t value) {
  const RegistryKey key = PlayerSettingsKey();
  if (key.IsOpen()) WriteSetting(key, value);
}

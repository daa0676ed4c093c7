/*
 * Asks the system to report display power changes to one window and decodes the reports that come
 * back. Register picks the one setting that fits the system version and keeps the handle it gets;
 * DisplayPowerChangeOf accepts either setting, so it need not know which was registered.
 * Unregister does nothing without a handle, which lets Register and the destructor call it
 * unconditionally.
 */
#include "saver/DisplayPowerNotice.h"

#include <cstring>

#include "COMMON/EncodedText.h"
#include "COMMON/SystemLibrary.h"

namespace {

using RegisterRoutine = HPOWERNOTIFY(WINAPI*)(HANDLE recipient, LPCGUID setting, DWORD flags);
using UnregisterRoutine = BOOL(WINAPI*)(HPOWERNOTIFY handle);

// GUID_CONSOLE_DISPLAY_STATE (Windows 8 and later): 0 off, 1 on, 2 dimmed.
constexpr GUID kConsoleDisplayState = {0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
// GUID_MONITOR_POWER_ON (Vista and 7): 0 off, 1 on.
constexpr GUID kMonitorPowerOn = {0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};

constexpr DWORD kDisplayOff = 0;

// Windows 8 is version 6.2; with the manifest's supported systems the check
// sees the real version.
bool IsWindows8OrLater() {
  OSVERSIONINFOEXW wanted{};
  wanted.dwOSVersionInfoSize = sizeof wanted;
  wanted.dwMajorVersion = 6;
  wanted.dwMinorVersion = 2;
  DWORDLONG condition = 0;
  // Each call adds the comparison for one field. The two fields are compared as one version, so
  // 10.0 passes although its minor 0 is below 2.
  condition = VerSetConditionMask(condition, VER_MAJORVERSION, VER_GREATER_EQUAL);
  condition = VerSetConditionMask(condition, VER_MINORVERSION, VER_GREATER_EQUAL);
  return VerifyVersionInfoW(&wanted, VER_MAJORVERSION | VER_MINORVERSION, condition) != FALSE;
}

SystemLibrary UserInterfaceLibrary() { return SystemLibrary(EncodedText(ENCODED_TEXT("user32.dll"))); }

}  // namespace

DisplayPowerChange DisplayPowerChangeOf(const POWERBROADCAST_SETTING& setting) {
  const bool console = IsEqualGUID(setting.PowerSetting, kConsoleDisplayState);
  if (!console && !IsEqualGUID(setting.PowerSetting, kMonitorPowerOn)) return DisplayPowerChange::None;
  // The block carries a variable number of bytes, so the length is checked before four of them are
  // copied out.
  if (setting.DataLength < sizeof(DWORD)) return DisplayPowerChange::None;
  DWORD state = 0;
  std::memcpy(&state, setting.Data, sizeof state);
  // Only 0 gives Off; 1, 2 and any other value give On.
  return state == kDisplayOff ? DisplayPowerChange::Off : DisplayPowerChange::On;
}

void DisplayPowerNotice::Register(HWND window) {
  // Comes before the early return, so even a null window ends the earlier registration; a handle
  // still held would be overwritten below and never given back.
  Unregister();
  const SystemLibrary library = UserInterfaceLibrary();
  const auto registerRoutine =
      library.Find<RegisterRoutine>(EncodedText(ENCODED_TEXT("RegisterPowerSettingNotification")));
  if (registerRoutine == nullptr || window == nullptr) return;
  const GUID& setting = IsWindows8OrLater() ? kConsoleDisplayState : kMonitorPowerOn;
  // A failed call returns null, which leaves IsRegistered false.
  handle_ = registerRoutine(window, &setting, DEVICE_NOTIFY_WINDOW_HANDLE);
}

void DisplayPowerNotice::Unregister() {
  if (handle_ == nullptr) return;
  const SystemLibrary library = UserInterfaceLibrary();
  const auto unregisterRoutine =
      library.Find<UnregisterRoutine>(EncodedText(ENCODED_TEXT("UnregisterPowerSettingNotification")));
  if (unregisterRoutine != nullptr) unregisterRoutine(handle_);
  // Cleared so that a later call, such as the destructor's, does not hand back the same handle
  // twice.
  handle_ = nullptr;
}

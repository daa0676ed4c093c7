#pragma once
// Display power on current Windows. Since Vista the system no longer sends
// SC_MONITORPOWER when it turns the display off; it tells windows that ask
// for it through WM_POWERBROADCAST power-setting blocks instead: the console
// display state on Windows 8 and later, the monitor power state on Vista and
// 7. The registration routines are looked up at run time.

#include <windows.h>

// What a power-setting block says about the display.
enum class DisplayPowerChange {
  None,  // not about the display, or a block too short to read
  Off,   // the display went off
  On,    // the display is on again (dimmed counts as on: it still shows)
};

// Reads a WM_POWERBROADCAST power-setting block of either display setting.
DisplayPowerChange DisplayPowerChangeOf(const POWERBROADCAST_SETTING& setting);

// The registration of one window for the display setting of this system,
// held until the object goes or another window is registered.
class DisplayPowerNotice {
 public:
  DisplayPowerNotice() = default;
  ~DisplayPowerNotice() { Unregister(); }
  DisplayPowerNotice(const DisplayPowerNotice&) = delete;
  DisplayPowerNotice& operator=(const DisplayPowerNotice&) = delete;

  // Registers the window, ending an earlier registration first. Systems
  // without the routines (or a failed registration) leave it unregistered.
  void Register(HWND window);
  void Unregister();
  bool IsRegistered() const { return handle_ != nullptr; }

 private:
  HPOWERNOTIFY handle_ = nullptr;
};

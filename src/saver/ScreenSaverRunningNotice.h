#pragma once
// Tells the system that a screen saver runs, for as long as the object lives
// or until End. The system then keeps the user from switching tasks.

#include <windows.h>

class ScreenSaverRunningNotice {
 public:
  ScreenSaverRunningNotice() = default;
  ~ScreenSaverRunningNotice() { End(); }
  ScreenSaverRunningNotice(const ScreenSaverRunningNotice&) = delete;
  ScreenSaverRunningNotice& operator=(const ScreenSaverRunningNotice&) = delete;

  void Begin() {
    if (running_) return;
    BOOL previous = FALSE;
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, TRUE, &previous, 0);
    running_ = true;
  }

  void End() {
    if (!running_) return;
    BOOL previous = FALSE;
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, FALSE, &previous, 0);
    running_ = false;
  }

 private:
  bool running_ = false;
};

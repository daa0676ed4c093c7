#pragma once
// The real drizsave.scr as a process of a Windows test program under Wine:
// a program run (ProgramProcess) whose visible saver windows can be found.

#include <windows.h>

#include <string>
#include <vector>

#include "COMMON/EncodedText.h"
#include "saver/SaverTexts.h"
#include "support/win/DriverInput.h"
#include "support/win/ProcessWindows.h"
#include "support/win/ProgramProcess.h"

inline std::string SaverClassName() { return EncodedText(SaverTexts::WindowClassName()).Text(); }

// The drizsave process of one test; ended by force if the test leaves it running.
class SaverProcess : public ProgramProcess {
 public:
  SaverProcess(const std::string& saver, const std::string& arguments) : ProgramProcess(saver, arguments) {}

  // The visible saver windows of the process: top-level, or children of parent.
  std::vector<HWND> Windows(HWND parent = nullptr) const {
    return VisibleWindowsOf(ProcessId(), SaverClassName(), parent);
  }

  // The first visible saver window, waiting up to the given time.
  HWND WaitForWindow(DWORD milliseconds, HWND parent = nullptr) const {
    const DWORD start = GetTickCount();
    do {
      const std::vector<HWND> windows = Windows(parent);
      if (!windows.empty()) return windows.front();
      PumpFor(20);
    } while (GetTickCount() - start < milliseconds);
    return nullptr;
  }

  // True when the process still runs and its window still shows after the
  // watch: a saver that was told to end hides its window first. The watch is
  // a quarter of the time a saver that should end is given, so an exit that
  // comes late is still seen.
  bool KeepsRunning(HWND window, DWORD milliseconds = 1500) const {
    PumpFor(milliseconds);
    return IsRunning() && IsWindowVisible(window);
  }
};

#pragma once
// What the Settings dialog keeps while it is open: its pages, the device
// context of the paint in progress (so the effect can paint its colour
// swatches into it), whether the pages have been built, the control whose
// tooltip the help mode shows, and where the general page reads the
// display's modes from and where the About page gets the system report.

#include <windows.h>

#include <functional>
#include <string>

#include "COMMON/UniqueHandle.h"
#include "config/DisplayModeList.h"
#include "config/PageSet.h"

struct IconHandleKind {
  using Handle = HICON;
  static bool IsNone(HICON icon) { return icon == nullptr; }
  static void Release(HICON icon) { DestroyIcon(icon); }
};
using OwnedIcon = UniqueHandle<IconHandleKind>;

// The system report of this machine, asked for by a window of the dialog.
using SystemReportSource = std::function<std::string(HWND window)>;

struct SettingsDialogState {
  PageSet pages;
  HWND dialog = nullptr;       // the Settings dialog once it exists
  HDC paintDc = nullptr;       // during WM_PAINT of the dialog or a page
  bool built = false;          // the first WM_INITDIALOG has been handled
  HWND helpControl = nullptr;  // showing its tooltip at once, in help mode
  // The dialog's icons, loaded at its creation; they outlive the dialog.
  OwnedIcon bigIcon;
  OwnedIcon smallIcon;
  // The primary display's modes; tests give a list of their own.
  std::function<DisplayModeList()> readDisplayModes = SystemDisplayModes;
  // Given by the program; without one the support e-mail carries no report.
  SystemReportSource systemReport;
};

#pragma once
// The few values every message handler of the process needs. The entry point
// sets them once; the saver run sets the main window.

#include <windows.h>

#include "saver/RunMode.h"

class SaverHost;

struct ProcessState {
  RunMode runMode = RunMode::ConfigDialog;  // fixed once the command line is parsed
  HINSTANCE instance = nullptr;             // for class registration, icons and dialogs
  SaverHost* mainObject = nullptr;          // receives every window and dialog message
  HWND mainWindow = nullptr;                // the saver window of the current run
};

extern ProcessState g_process;

// The run-mode questions of the saver run.
inline bool IsFullScreen() { return g_process.runMode == RunMode::FullScreen; }
inline bool IsPreview() { return g_process.runMode == RunMode::Preview; }

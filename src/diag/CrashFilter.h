#pragma once
// The process-wide crash handler and the notice of a crash in an earlier run.
//
// On a crash the filter writes a minidump of the process (see MiniDumpWriter)
// and tells the user what happened: at once in a message box while the
// settings dialog runs, otherwise in a log file that the next settings run
// shows and removes (a full-screen saver or a preview cannot show a box).
// Everything it needs is prepared when it is installed; at the crash it
// takes no heap of its own, does its work on fresh threads (the crashed one
// may be out of stack). A crash inside it ends the process at once; one on its
// helper threads ends only that helper; a crash of another thread while one
// is reported waits for the end of the process.

#include <windows.h>

#include <string>

// True while a crash is to be shown at once rather than logged.
using CrashShownAtOnce = bool (*)();

struct CrashFilterSettings {
  std::wstring programFolder;  // where the crash files go when it takes new files
  CrashShownAtOnce shownAtOnce = nullptr;
};

// Installs the unhandled-exception filter for this program's folder; called
// before anything else runs.
void InstallCrashFilter(CrashShownAtOnce shownAtOnce);
void InstallCrashFilter(const CrashFilterSettings& settings);

// The unhandled-exception filter: reports the crash and returns 1, so the
// process ends.
LONG WINAPI CrashFilter(EXCEPTION_POINTERS* exception);

// Shows, once, the notice left by a crash in an earlier run, and removes it.
void ShowPreviousCrash();

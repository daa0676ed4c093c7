#pragma once
// The process-wide crash handler and the notice of a crash in an earlier run.

// Installs the unhandled-exception filter; called before anything else runs.
void InstallCrashFilter();

// Shows, once, the notice left by a crash in an earlier run.
void ShowPreviousCrash();

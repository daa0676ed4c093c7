#include "diag/CrashFilter.h"

// This build keeps the system's own crash handling: no filter is installed, no
// minidump is written, so there is never an earlier crash to report.
void InstallCrashFilter() {}

void ShowPreviousCrash() {}

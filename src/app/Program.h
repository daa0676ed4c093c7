#pragma once
// The run of one drizsave process: parse the command line, create the main
// object, do what the run mode says, destroy the object.

#include <windows.h>

// Returns the process exit code: 0 after a normal run, E_OUTOFMEMORY when the
// main object cannot be created.
int RunProgram(HINSTANCE instance, const char* commandLine, int showCommand);

#pragma once
// The screen-saver command line: one option letter after an optional slash or
// minus, in any case, where only the first letter counts ("/save" is "/s"):
//   s          full screen
//   p <hwnd>   preview inside the given window ("/p 1234", "/p:1234", "-P1234")
//   c [hwnd]   settings, owned by the given window or, with none, by the
//              foreground window
//   a <hwnd>   password change
//   anything else, or nothing: settings without owner.

#include <cstdint>

#include "saver/RunMode.h"

struct CommandLineChoice {
  RunMode mode = RunMode::ConfigDialog;
  std::uint32_t parent = 0;         // window handle from the line; 0 when none
  bool parentIsForeground = false;  // "c" alone: the caller takes the foreground window
};

// Parses the whole command line as the system gives it, program name first.
// A null pointer reads as an empty line.
CommandLineChoice ParseSaverCommandLine(const char* commandLine);

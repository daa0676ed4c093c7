#pragma once
// The Linux program's command line, in XScreenSaver's conventions for its
// modules: -root draws on the root window (or the desktop's virtual root),
// -window-id ID and the XSCREENSAVER_WINDOW variable into a given window,
// neither into a window of the program's own; every option flag of the
// flag table (SaverFlags.h); -help. Flags take one dash or two.

#include <span>
#include <string>

#include "effect/EffectOptions.h"
#include "xhack/RunOptions.h"

enum class DrawTarget { OwnWindow, Root, GivenWindow };

struct ModuleCommandLine {
  EffectOptions effect;
  RunOptions run;
  DrawTarget target = DrawTarget::OwnWindow;
  unsigned long windowId = 0;  // of GivenWindow
  bool help = false;
};

// Fills line from the arguments after the program's name and the value of
// XSCREENSAVER_WINDOW (null when unset), which a -window-id of the command
// line overrides and which overrides -root: XScreenSaver gives its modules
// both. Returns an empty text, or one line that names the flag at fault and
// what it takes.
std::string ParseModuleCommandLine(std::span<const char* const> args, const char* saverWindow, ModuleCommandLine& line);

#pragma once
// The Linux program's command line, in XScreenSaver's conventions for its
// modules: -root draws on the root window (or the desktop's virtual root),
// -window-id ID and the XSCREENSAVER_WINDOW variable into a given window,
// neither into a window of the program's own; the X flags every module
// takes (-display, -visual, -install, -geometry); every option flag of the
// flag table (SaverFlags.h); -help. Flags take one dash or two.
//
// What the settings dialog lets a user type freely (colours, messages)
// never stops the program: a value it cannot take gets a warning and the
// default, a message too long for its field is cut. A flag the dialog never
// writes, given a value it does not take, is refused.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/OptionTable.h"
#include "effect/EffectOptions.h"
#include "xhack/RunOptions.h"
#include "xhack/WindowGeometry.h"

enum class DrawTarget { OwnWindow, Root, GivenWindow };

// The visual of the program's own window: the best double-buffered
// true-colour one, the screen's default, or one by its id.
enum class VisualChoice { Best, Default, ById };

// A colour given by a name of the X server's colour database, which only
// the display can read; until then its option keeps the default.
struct NamedColor {
  const OptionRow* row;  // of EffectOptions
  std::string flag;      // "-base-color", for the warning
  std::string name;
};

struct ModuleCommandLine {
  EffectOptions effect;
  RunOptions run;
  DrawTarget target = DrawTarget::OwnWindow;
  unsigned long windowId = 0;  // of GivenWindow
  bool help = false;

  std::string displayName;  // empty: $DISPLAY
  VisualChoice visual = VisualChoice::Best;
  unsigned long visualId = 0;              // of ById
  bool installColormap = false;            // of the program's own window
  std::optional<WindowGeometry> geometry;  // of the program's own window

  std::vector<NamedColor> namedColors;
  // One line each, for standard error: what was given and what is used instead.
  std::vector<std::string> warnings;
};

// Fills line from the arguments after the program's name and the value of
// XSCREENSAVER_WINDOW (null when unset), which a -window-id of the command
// line overrides and which overrides -root: XScreenSaver gives its modules
// both; a value that is no window id is passed over with a warning. Returns
// an empty text, or one line that names the flag at fault and what it takes.
std::string ParseModuleCommandLine(std::span<const char* const> args, const char* saverWindow, ModuleCommandLine& line);

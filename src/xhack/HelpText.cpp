#include "xhack/HelpText.h"

#include "xhack/FlagTexts.h"
#include "xhack/SaverFlags.h"

namespace {
constexpr std::size_t kFlagColumn = 28;

// What follows the flag's name on its help line.
std::string ValueHint(const SaverFlag& flag) {
  switch (flag.kind) {
    case FlagKind::Switch: return "";
    case FlagKind::Integer:
    case FlagKind::Real: return " N";
    case FlagKind::Choice: {
      std::string words;
      for (const std::vector<std::string>& names : ChoiceWords(flag)) words += (words.empty() ? " " : "|") + names[0];
      return words;
    }
    case FlagKind::Color: return " #rrggbb";
    case FlagKind::ColorSet: return " '#rrggbb,...'";
    case FlagKind::Text: return " TEXT";
  }
  return "";
}

std::string Line(std::string flag, const std::string& text) {
  flag = "  " + flag;
  // A flag too long for its column gets a line of its own.
  if (flag.size() >= kFlagColumn) flag = flag + "\n" + std::string(kFlagColumn, ' ');
  flag.append(flag.size() < kFlagColumn ? kFlagColumn - flag.size() : 0, ' ');
  return flag + text + "\n";
}

std::string Range(const SaverFlag& flag) {
  return flag.kind == FlagKind::Integer || flag.kind == FlagKind::Real ? ", " + RangeText(flag) : "";
}

}  // namespace

std::string HelpText() {
  std::string text =
      "drizzlet: digital rain of flat and 3D glyphs, with OpenGL.\n"
      "usage: drizzlet [-root | -window-id ID] [flags]\n\n";
  text += Line("-root", "draw on the root window (or the desktop's virtual root)");
  text += Line("-window-id ID", "draw into that window (also XSCREENSAVER_WINDOW)");
  text += Line("", "with neither, drizzlet opens a window of its own");
  text += Line("-help", "print this and exit");
  text += "\n";
  for (const SaverFlag& flag : SaverFlags()) {
    const std::string name =
        flag.kind == FlagKind::Switch ? "-[no-]" + std::string(flag.name) : "-" + std::string(flag.name);
    text += Line(name + ValueHint(flag),
                 std::string(FlagLabel(flag)) + Range(flag) + " (default " + DefaultValueText(flag) + ")");
  }
  return text;
}

/*
 * Builds the text of -help in two steps: HelpEntries gathers pairs of flag and description, and
 * HelpText lays them out in two columns. The window and X flags are written out by hand, while the
 * option flags come from SaverFlags(), so a row added to that table shows up without a change
 * here. The entries carry no padding or line breaks, which lets the manual page format the same
 * list its own way.
 */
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
      // Only the first spelling of a choice is shown: choices a and b give " a|b".
      for (const std::vector<std::string>& names : ChoiceWords(flag)) words += (words.empty() ? " " : "|") + names[0];
      return words;
    }
    case FlagKind::Color: return " COLOR";
    case FlagKind::ColorSet: return " 'COLOR,...'";
    case FlagKind::Text: return std::string(" ") + (flag.valueWord != nullptr ? flag.valueWord : "TEXT");
  }
  return "";
}

// "-density N" takes 12 characters with its indent, so 16 blanks bring the text to column 28. At
// 28 or more no blank would be left between flag and text, hence the line break.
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

std::vector<HelpEntry> HelpEntries() {
  std::vector<HelpEntry> entries = {
      {"-root", "draw on the root window (or the desktop's virtual root)"},
      {"-window-id ID", "draw into that window (also XSCREENSAVER_WINDOW)"},
      {"", "with neither, drizzlet opens a window of its own, which q, Q and Escape close"},
      {"-geometry WxH+X+Y", "the size and place of drizzlet's own window"},
      {"-visual best|default|ID", "the visual of drizzlet's own window (default best)"},
      {"-install", "give drizzlet's own window a colormap of its own"},
      {"-display NAME", "the X display to draw on (default $DISPLAY)"},
      {"-help", "print this and exit"},
      {},
  };
  for (const SaverFlag& flag : SaverFlags()) {
    // The parser takes both forms of a switch: the bare name stores 1, the one with "no-" stores
    // 0.
    const std::string name =
        flag.kind == FlagKind::Switch ? "-[no-]" + std::string(flag.name) : "-" + std::string(flag.name);
    entries.push_back({name + ValueHint(flag),
                       std::string(FlagLabel(flag)) + Range(flag) + " (default " + DefaultValueText(flag) + ")"});
  }
  return entries;
}

std::string HelpText() {
  std::string text =
      "drizzlet: digital rain of flat and 3D glyphs, with OpenGL.\n"
      "usage: drizzlet [-root | -window-id ID] [flags]\n\n";
  for (const HelpEntry& entry : HelpEntries()) {
    // An entry with only its flag empty still goes through Line, which indents its text under the
    // texts above.
    text += entry.flag.empty() && entry.text.empty() ? "\n" : Line(entry.flag, entry.text);
  }
  return text;
}

/*
 * Builds the settings XML as one string: a head, the controls and a description. LaidOutWidgets
 * walks the layout, finds each name in the flag table and then appends the settings that the
 * layout did not place. Widget chooses the element by the flag's kind, and the element builders
 * pass their values through Attribute, which escapes them. Labels, limits and defaults are taken
 * from the flags, so a changed row needs no edit here.
 */
#include "xhack/SettingsXml.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "xhack/Authorship.h"
#include "xhack/FlagTexts.h"
#include "xhack/SaverFlags.h"

namespace {

// The words at a slider's ends, as the other modules' panes have them.
struct SliderWords {
  const char* flag;
  const char* low;
  const char* high;
};
// Matched by flag name in EndWords; a slider without an entry shows its range limits at the ends
// instead.
constexpr SliderWords kSliderWords[] = {
    {"density", "Sparse", "Dense"},
    {"fall-speed", "Slow", "Fast"},
    {"zoom-speed", "Away", "Toward"},
};

// The pane's layout, by flag: rows side by side in columns, so that the
// pane fits a screen of 768 lines. A setting left out goes below them.
using Column = std::vector<const char*>;
using Row = std::vector<Column>;
// The outer braces are rows, the next ones columns. Built at the first call and kept. A name that
// is in no flag is passed over silently, so a renamed flag must be renamed here too, or its
// control drops below the rows.
const std::vector<Row>& Layout() {
  static const std::vector<Row> layout = {
      {{"density", "fall-speed", "zoom-speed", "charset", "3d"},
       {"sparks", "background-noise", "background-lines", "hallucinogenic", "glyph-rotation", "fps", "clock",
        "frame-rate"}},
      {{"base-color", "background-color"}, {"highlight-color", "noise-color"}},
      {{"message1"}, {"message2"}},
      {{"glyphs-from", "characters"}, {"font", "glyph-picture"}},
  };
  return layout;
}

// One pass over the input, so the ampersand of an inserted entity is not escaped again: "a<b"
// gives "a&lt;b". Apostrophes may stay because Attribute uses double quotes.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The leading blank lets calls be joined directly after an element's name.
std::string Attribute(const char* name, const std::string& value) {
  return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string FlagArg(const SaverFlag& flag) { return "-" + std::string(flag.name); }

std::string EndWords(const SaverFlag& flag) {
  for (const SliderWords& words : kSliderWords) {
    if (std::strcmp(words.flag, flag.name) == 0) {
      return Attribute("_low-label", words.low) + Attribute("_high-label", words.high);
    }
  }
  // Reads the range, so this is for Integer and Real flags only.
  return Attribute("_low-label", NumberText(flag, flag.row->range->low)) +
         Attribute("_high-label", NumberText(flag, flag.row->range->high));
}

// The frame rate is typed in (0 stands for no limit), the other numbers slide.
std::string NumberWidget(const SaverFlag& flag) {
  // Decided by the option set, not the kind: any number of the run's table that is a setting gets
  // a spin box and no end words.
  const bool typed = flag.options == FlagOptions::Run;
  const std::string low = NumberText(flag, flag.row->range->low);
  const std::string high = NumberText(flag, flag.row->range->high);
  return "  <number" + Attribute("id", flag.name) + Attribute("type", typed ? "spinbutton" : "slider") +
         Attribute("arg", FlagArg(flag) + " %") + Attribute("_label", FlagLabel(flag)) + (typed ? "" : EndWords(flag)) +
         Attribute("low", low) + Attribute("high", high) + Attribute("default", DefaultValueText(flag)) + "/>\n";
}

// The default value's entry sets nothing; each other one sets its word.
std::string ChoiceWidget(const SaverFlag& flag) {
  std::string xml = "  <select" + Attribute("id", flag.name) + ">\n";
  // Must be spelled like the first word ChoiceWords gives for the default value; otherwise no
  // entry would match and each would carry an arg-set.
  const std::string chosen = DefaultValueText(flag);
  std::int32_t value = 0;
  for (const std::vector<std::string>& words : ChoiceWords(flag)) {
    const std::string& word = words.front();
    // The counter steps with the word lists, which start at value 0 and have no gaps. Choosing
    // "mirror" for 3d passes "-3d mirror" unless that is the default.
    xml += "    <option" + Attribute("id", word) +
           Attribute("_label", std::string(FlagLabel(flag)) + ": " + flag.row->valueLabel(value++)) +
           (word == chosen ? "" : Attribute("arg-set", FlagArg(flag) + " " + word)) + "/>\n";
  }
  return xml + "  </select>\n";
}

// Only the state that differs from the default passes an argument: a switch that starts on gets
// -no-name for unset, one that starts off gets -name for set.
std::string SwitchWidget(const SaverFlag& flag) {
  return "  <boolean" + Attribute("id", flag.name) + Attribute("_label", FlagLabel(flag)) +
         (SwitchIsOnByDefault(flag) ? Attribute("arg-unset", "-no-" + std::string(flag.name))
                                    : Attribute("arg-set", FlagArg(flag))) +
         "/>\n";
}

// A text field starts empty, which passes nothing and so leaves the
// program's default.
std::string TextWidget(const SaverFlag& flag) {
  return "  <string" + Attribute("id", flag.name) + Attribute("_label", FlagLabel(flag)) +
         Attribute("arg", FlagArg(flag) + " %") + "/>\n";
}

std::string Widget(const SaverFlag& flag) {
  switch (flag.kind) {
    case FlagKind::Integer:
    case FlagKind::Real: return NumberWidget(flag);
    case FlagKind::Choice: return ChoiceWidget(flag);
    case FlagKind::Switch: return SwitchWidget(flag);
    case FlagKind::Color:
    case FlagKind::Text: return TextWidget(flag);
    // Sets several options at once and has no control of its own, so it yields empty text.
    case FlagKind::ColorSet: break;
  }
  return {};
}

// The lines of text, each indented by two more blanks.
std::string Indented(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    // The text must end in a newline, as each widget's does: without one, end + 1 would wrap to 0
    // and the loop would start over. For "a\nb\n" the first line ends at 1 and the next starts at
    // 2.
    const std::size_t end = text.find('\n', start);
    out += "  " + text.substr(start, end - start + 1);
    start = end + 1;
  }
  return out;
}

std::string LaidOutWidgets() {
  // Holds addresses in the flag table. Finding them again below works because FindSaverFlag and
  // SaverFlags refer to the same array.
  std::vector<const SaverFlag*> placed;
  std::string xml;
  for (const Row& row : Layout()) {
    std::string columns;
    for (const Column& column : row) {
      std::string widgets;
      for (const char* name : column) {
        const SaverFlag* flag = FindSaverFlag(name);
        // A flag skipped as no setting is also left out by the loop below, so it appears nowhere.
        if (flag == nullptr || !flag->isSetting) continue;
        widgets += Widget(*flag);
        placed.push_back(flag);
      }
      // A widget's lines start with two blanks already; two more rounds put them at six, inside
      // the vgroup at four.
      columns += "    <vgroup>\n" + Indented(Indented(widgets)) + "    </vgroup>\n";
    }
    xml += "  <hgroup>\n" + columns + "  </hgroup>\n";
  }
  // The layout names every present setting, so this adds something only when a new one is missing
  // there; it then follows in table order.
  for (const SaverFlag& flag : SaverFlags()) {
    if (flag.isSetting && std::find(placed.begin(), placed.end(), &flag) == placed.end()) xml += Widget(flag);
  }
  return xml;
}

}  // namespace

// The description and the author's words do not pass through Escaped, so they must not contain a
// bare ampersand or less-than sign. Bytes go out as they are, so text beyond ASCII has to match
// the encoding declared in the head.
std::string SettingsXml() {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n"
      "<screensaver name=\"drizzlet\" _label=\"Drizzlet\" gl=\"yes\">\n\n"
      "  <command arg=\"-root\"/>\n\n";
  xml += LaidOutWidgets();
  // The settings program takes the year of its title from the last line.
  xml +=
      "\n  <_description>\n"
      "Digital rain: streams of flat and extruded 3D glyphs fall through a\n"
      "space that drifts toward the viewer, each with a bright head, over\n"
      "noise dots and thin falling lines. A colour is a name (red) or\n"
      "#rrggbb, #rgb or rgb:r/g/b.\n"
      "\n"
      "Written by " +
      std::string(kAuthors) + "; " + kWrittenYear +
      ".\n"
      "  </_description>\n"
      "</screensaver>\n";
  return xml;
}

#include "xhack/SettingsXml.h"

#include "xhack/FlagTexts.h"
#include "xhack/SaverFlags.h"

namespace {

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

std::string Attribute(const char* name, const std::string& value) {
  return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string FlagArg(const SaverFlag& flag) { return "-" + std::string(flag.name); }

// The frame rate is typed in (0 stands for no limit), the other numbers slide.
std::string NumberWidget(const SaverFlag& flag) {
  const bool typed = flag.options == FlagOptions::Run;
  const std::string low = NumberText(flag, flag.row->range->low);
  const std::string high = NumberText(flag, flag.row->range->high);
  return "  <number" + Attribute("id", flag.name) + Attribute("type", typed ? "spinbutton" : "slider") +
         Attribute("arg", FlagArg(flag) + " %") + Attribute("_label", FlagLabel(flag)) +
         (typed ? "" : Attribute("_low-label", low) + Attribute("_high-label", high)) + Attribute("low", low) +
         Attribute("high", high) + Attribute("default", DefaultValueText(flag)) + "/>\n";
}

// The default value's entry sets nothing; each other one sets its word.
std::string ChoiceWidget(const SaverFlag& flag) {
  std::string xml = "  <select" + Attribute("id", flag.name) + ">\n";
  const std::string chosen = DefaultValueText(flag);
  std::int32_t value = 0;
  for (const std::vector<std::string>& words : ChoiceWords(flag)) {
    const std::string& word = words.front();
    xml += "    <option" + Attribute("id", word) +
           Attribute("_label", std::string(FlagLabel(flag)) + ": " + flag.row->valueLabel(value++)) +
           (word == chosen ? "" : Attribute("arg-set", FlagArg(flag) + " " + word)) + "/>\n";
  }
  return xml + "  </select>\n";
}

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
    case FlagKind::ColorSet: break;
  }
  return {};
}

}  // namespace

std::string SettingsXml() {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n"
      "<screensaver name=\"drizzlet\" _label=\"Drizzlet\" gl=\"yes\">\n\n"
      "  <command arg=\"-root\"/>\n\n";
  for (const SaverFlag& flag : SaverFlags()) {
    if (flag.isSetting) xml += Widget(flag);
  }
  xml +=
      "\n  <_description>\n"
      "Digital rain: streams of flat and extruded 3D glyphs fall through a\n"
      "space that drifts toward the viewer, each with a bright head, over\n"
      "noise dots and thin falling lines. Colours are given as #rrggbb.\n"
      "  </_description>\n"
      "</screensaver>\n";
  return xml;
}

#include "xhack/ModuleCommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "effect/MessageText.h"
#include "xhack/FlagTexts.h"
#include "xhack/NumericColor.h"
#include "xhack/SaverFlags.h"

namespace {

// What a flag takes, in words, for its error line.
std::string Expected(const SaverFlag& flag) {
  switch (flag.kind) {
    case FlagKind::Integer: return "a whole number from " + RangeText(flag);
    case FlagKind::Real: return "a number from " + RangeText(flag);
    case FlagKind::ColorSet: return "four colours: base, highlight, background, noise";
    case FlagKind::Choice: {
      std::string words;
      for (const std::vector<std::string>& names : ChoiceWords(flag)) words += (words.empty() ? "" : ", ") + names[0];
      return "one of " + words;
    }
    case FlagKind::Color: return "a colour such as red or #rrggbb";
    case FlagKind::Text: return "a text";
    case FlagKind::Switch: break;
  }
  return "no value";
}

bool ParseInteger(const char* text, const OptionRange& range, std::int32_t& value) {
  char* end = nullptr;
  errno = 0;
  const long long number = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0') return false;
  if (static_cast<double>(number) < range.low || static_cast<double>(number) > range.high) return false;
  value = static_cast<std::int32_t>(number);
  return true;
}

bool ParseReal(const char* text, const OptionRange& range, float& value) {
  char* end = nullptr;
  errno = 0;
  const double number = std::strtod(text, &end);
  if (errno != 0 || end == text || *end != '\0' || !std::isfinite(number)) return false;
  if (number < range.low || number > range.high) return false;
  value = static_cast<float>(number);
  return true;
}

// The struct that holds a flag's field.
void* OptionsOf(const SaverFlag& flag, ModuleCommandLine& line) {
  return flag.options == FlagOptions::Effect ? static_cast<void*>(&line.effect) : static_cast<void*>(&line.run);
}

bool ParseChoice(const SaverFlag& flag, const char* text, std::int32_t& value) {
  const std::vector<std::vector<std::string>> words = ChoiceWords(flag);
  for (std::size_t index = 0; index < words.size(); ++index) {
    for (const std::string& word : words[index]) {
      if (word == text) {
        value = static_cast<std::int32_t>(index);
        return true;
      }
    }
  }
  return false;
}

// Sets a colour option from a form with digits now, or keeps the name for
// the display to read; the last flag for an option wins either way.
void SetColor(const OptionRow& row, const std::string& flag, const std::string& text, ModuleCommandLine& line) {
  std::erase_if(line.namedColors, [&](const NamedColor& named) { return named.row == &row; });
  std::uint32_t color = 0;
  if (ParseNumericColor(text, color)) {
    *IntegerField(row, &line.effect) = static_cast<std::int32_t>(color);
  } else {
    line.namedColors.push_back({&row, flag, text});
  }
}

// The four colours of -colors, separated by commas or blanks.
bool ParseColorSet(const char* text, ModuleCommandLine& line) {
  std::vector<std::string> parts;
  std::string part;
  for (const char* c = text;; ++c) {
    if (*c == '\0' || *c == ',' || *c == ' ' || *c == '\t') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
      if (*c == '\0') break;
    } else {
      part += *c;
    }
  }
  const std::span<const OptionRow* const> rows = ColorSetRows();
  if (parts.size() != rows.size()) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) SetColor(*rows[i], "-colors", parts[i], line);
  return true;
}

// A message too long for its field keeps the characters that fit.
void SetText(const SaverFlag& flag, const char* text, ModuleCommandLine& line) {
  const OptionRow& option = *flag.row;
  const std::size_t length = std::strlen(text);
  const std::size_t kept = Utf8FittingLength(text, length, static_cast<std::size_t>(option.capacity));
  if (kept < length) {
    line.warnings.push_back("drizzlet: -" + std::string(flag.name) + ": the text of " + std::to_string(length) +
                            " bytes is cut to its first " + std::to_string(kept));
  }
  char* field = TextField(option, OptionsOf(flag, line));
  std::memcpy(field, text, kept);
  field[kept] = '\0';
}

// Sets the flag's option from its value text; false when the text is not
// what the flag takes.
bool ApplyValue(const SaverFlag& flag, const char* text, ModuleCommandLine& line) {
  if (flag.kind == FlagKind::ColorSet) return ParseColorSet(text, line);
  const OptionRow& option = *flag.row;
  void* options = OptionsOf(flag, line);
  switch (flag.kind) {
    case FlagKind::Integer: return ParseInteger(text, *option.range, *IntegerField(option, options));
    case FlagKind::Real: return ParseReal(text, *option.range, *FloatField(option, options));
    case FlagKind::Choice: return ParseChoice(flag, text, *IntegerField(option, options));
    case FlagKind::Color: SetColor(option, "-" + std::string(flag.name), text, line); return true;
    case FlagKind::Text: SetText(flag, text, line); return true;
    case FlagKind::Switch:
    case FlagKind::ColorSet: break;
  }
  return false;
}

// -visual: "best", "default" or a visual id as X prints them.
bool ParseVisual(const char* text, ModuleCommandLine& line) {
  const std::string word = text;
  if (word == "best" || word == "default") {
    line.visual = word == "best" ? VisualChoice::Best : VisualChoice::Default;
    return true;
  }
  char* end = nullptr;
  errno = 0;
  const unsigned long long id = std::strtoull(text, &end, 0);
  if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || id > std::numeric_limits<std::uint32_t>::max()) {
    return false;
  }
  line.visual = VisualChoice::ById;
  line.visualId = static_cast<unsigned long>(id);
  return true;
}

// A window id as X prints them: decimal, or hexadecimal after 0x. Zero is no window.
bool ParseWindowId(const char* text, unsigned long& id) {
  char* end = nullptr;
  errno = 0;
  const unsigned long long number = std::strtoull(text, &end, 0);
  if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || number == 0 ||
      number > std::numeric_limits<std::uint32_t>::max()) {
    return false;
  }
  id = static_cast<unsigned long>(number);
  return true;
}

// The flag's name without its one or two leading dashes; empty when the
// argument is no flag.
std::string FlagName(const char* argument) {
  if (argument[0] != '-') return {};
  return argument + (argument[1] == '-' ? 2 : 1);
}

std::string Error(const std::string& text) { return "drizzlet: " + text; }

// The X flags that every module takes, which need a value each (-install
// needs none). Returns whether name is one of them; error names a value it
// cannot take, and usedValue says whether the value was taken.
bool ApplyXFlag(const std::string& name, const char* value, ModuleCommandLine& line, bool& usedValue,
                std::string& error) {
  usedValue = false;
  if (name == "install") {
    line.installColormap = true;
    return true;
  }
  const char* expected = name == "display"    ? "a display name such as :0"
                         : name == "visual"   ? "best, default or a visual id"
                         : name == "geometry" ? "a geometry such as 640x480+10+10"
                                              : nullptr;
  if (expected == nullptr) return false;
  if (value == nullptr) {
    error = Error("-" + name + " needs a value: " + expected);
    return true;
  }
  usedValue = true;
  bool taken = true;
  if (name == "display") {
    line.displayName = value;
  } else if (name == "visual") {
    taken = ParseVisual(value, line);
  } else {
    line.geometry = ParseWindowGeometry(value);
    taken = line.geometry.has_value();
  }
  if (!taken) error = Error("-" + name + ": '" + value + "' is not " + expected);
  return true;
}

}  // namespace

std::string ParseModuleCommandLine(std::span<const char* const> args, const char* saverWindow,
                                   ModuleCommandLine& line) {
  bool windowGiven = false;
  std::string error;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string name = FlagName(args[i]);
    const char* value = i + 1 < args.size() ? args[i + 1] : nullptr;
    if (name == "help" || name == "h") {
      line.help = true;
    } else if (name == "root") {
      line.target = DrawTarget::Root;
    } else if (name == "window-id") {
      if (value == nullptr || !ParseWindowId(value, line.windowId)) {
        return Error("-window-id takes a window id, in decimal or as 0x followed by hexadecimal digits");
      }
      windowGiven = true;
      ++i;
    } else if (bool usedValue = false; ApplyXFlag(name, value, line, usedValue, error)) {
      if (!error.empty()) return error;
      if (usedValue) ++i;
    } else if (const SaverFlag* flag = FindSaverFlag(name); flag != nullptr && flag->kind == FlagKind::Switch) {
      *IntegerField(*flag->row, OptionsOf(*flag, line)) = 1;
    } else if (flag != nullptr) {
      if (value == nullptr) return Error("-" + name + " needs a value: " + Expected(*flag));
      if (!ApplyValue(*flag, value, line)) {
        return Error("-" + name + ": '" + value + "' is not " + Expected(*flag));
      }
      ++i;
    } else if (const SaverFlag* negated = name.starts_with("no-") ? FindSaverFlag(name.substr(3)) : nullptr;
               negated != nullptr && negated->kind == FlagKind::Switch) {
      *IntegerField(*negated->row, OptionsOf(*negated, line)) = 0;
    } else {
      return Error("unknown flag '" + std::string(args[i]) + "'; drizzlet -help lists the flags");
    }
  }
  // A value that names no window (empty, or left behind in a shell's
  // environment) leaves the program in a window of its own, as the daemon's
  // other modules do.
  if (!windowGiven && saverWindow != nullptr && *saverWindow != '\0') {
    if (ParseWindowId(saverWindow, line.windowId)) {
      windowGiven = true;
    } else {
      line.warnings.push_back(std::string("drizzlet: XSCREENSAVER_WINDOW='") + saverWindow +
                              "' is not a window id; drawing into a window of drizzlet's own");
    }
  }
  if (windowGiven) line.target = DrawTarget::GivenWindow;
  SanitizeLoadedOptions(line.effect);
  return {};
}

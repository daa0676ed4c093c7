#include "xhack/ModuleCommandLine.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "xhack/FlagTexts.h"
#include "xhack/SaverFlags.h"

namespace {

constexpr std::size_t kColorTextLength = 7;  // "#rrggbb"
constexpr int kHexBase = 16;

// What a flag takes, in words, for its error line.
std::string Expected(const SaverFlag& flag) {
  switch (flag.kind) {
    case FlagKind::Integer: return "a whole number from " + RangeText(flag);
    case FlagKind::Real: return "a number from " + RangeText(flag);
    case FlagKind::Color: return "a colour as #rrggbb";
    case FlagKind::ColorSet: return "four colours as #rrggbb: base, highlight, background, noise";
    case FlagKind::Text: return "a text of at most " + std::to_string(flag.row->capacity - 1) + " bytes";
    case FlagKind::Choice: {
      std::string words;
      for (const std::vector<std::string>& names : ChoiceWords(flag)) words += (words.empty() ? "" : ", ") + names[0];
      return "one of " + words;
    }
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

bool ParseColor(const std::string& text, std::uint32_t& color) {
  if (text.size() != kColorTextLength || text[0] != '#') return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return false;
  }
  const unsigned long rgb = std::strtoul(text.c_str() + 1, nullptr, kHexBase);
  color = ColorRef(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                   static_cast<std::uint8_t>(rgb));
  return true;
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

// The four colours of -colors, separated by commas or blanks.
bool ParseColorSet(const char* text, EffectOptions& options) {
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
  std::uint32_t colors[4] = {};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!ParseColor(parts[i], colors[i])) return false;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    *IntegerField(*rows[i], &options) = static_cast<std::int32_t>(colors[i]);
  }
  return true;
}

// The struct that holds a flag's field.
void* OptionsOf(const SaverFlag& flag, ModuleCommandLine& line) {
  return flag.options == FlagOptions::Effect ? static_cast<void*>(&line.effect) : static_cast<void*>(&line.run);
}

// Sets the flag's option from its value text; false when the text is not
// what the flag takes.
bool ApplyValue(const SaverFlag& flag, const char* text, ModuleCommandLine& line) {
  if (flag.kind == FlagKind::ColorSet) return ParseColorSet(text, line.effect);
  const OptionRow& option = *flag.row;
  void* options = OptionsOf(flag, line);
  switch (flag.kind) {
    case FlagKind::Integer: return ParseInteger(text, *option.range, *IntegerField(option, options));
    case FlagKind::Real: return ParseReal(text, *option.range, *FloatField(option, options));
    case FlagKind::Choice: return ParseChoice(flag, text, *IntegerField(option, options));
    case FlagKind::Color: {
      std::uint32_t color = 0;
      if (!ParseColor(text, color)) return false;
      *IntegerField(option, options) = static_cast<std::int32_t>(color);
      return true;
    }
    case FlagKind::Text: {
      const std::size_t length = std::strlen(text);
      if (length >= static_cast<std::size_t>(option.capacity)) return false;
      std::memcpy(TextField(option, options), text, length + 1);
      return true;
    }
    case FlagKind::Switch:
    case FlagKind::ColorSet: break;
  }
  return false;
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

}  // namespace

std::string ParseModuleCommandLine(std::span<const char* const> args, const char* saverWindow,
                                   ModuleCommandLine& line) {
  bool windowGiven = false;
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
  if (!windowGiven && saverWindow != nullptr) {
    if (!ParseWindowId(saverWindow, line.windowId)) {
      return Error(std::string("XSCREENSAVER_WINDOW='") + saverWindow + "' is not a window id");
    }
    windowGiven = true;
  }
  if (windowGiven) line.target = DrawTarget::GivenWindow;
  SanitizeLoadedOptions(line.effect);
  return {};
}

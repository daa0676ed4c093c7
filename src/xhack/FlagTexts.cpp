/*
 * Turns option defaults and limits into text. DefaultValueText picks the form by the flag's kind
 * and leaves numbers to NumberText, which RangeText uses for both ends, so defaults and ranges
 * read alike.
 */
#include "xhack/FlagTexts.h"

#include <cstdio>

namespace {
constexpr int kNumberTextCapacity = 32;

}  // namespace

std::string NumberText(const SaverFlag& flag, double value) {
  // The cast drops any fraction, so 10000.0 reads "10000"; a Real 1.0 keeps its decimal as "1.0".
  if (flag.kind == FlagKind::Integer) return std::to_string(static_cast<long long>(value));
  char text[kNumberTextCapacity];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string RangeText(const SaverFlag& flag) {
  return NumberText(flag, flag.row->range->low) + " to " + NumberText(flag, flag.row->range->high);
}

// A switch without an option row counts as off.
bool SwitchIsOnByDefault(const SaverFlag& flag) { return flag.row != nullptr && flag.row->numberDefault != 0.0; }

std::string DefaultValueText(const SaverFlag& flag) {
  const OptionRow* option = flag.row;
  switch (flag.kind) {
    case FlagKind::Switch: return SwitchIsOnByDefault(flag) ? "on" : "off";
    case FlagKind::Integer:
    case FlagKind::Real: return NumberText(flag, option->numberDefault);
    // The stored default is an index into the choices; the first word of that choice stands for
    // it.
    case FlagKind::Choice: return ChoiceWords(flag)[static_cast<std::size_t>(option->numberDefault)].front();
    case FlagKind::Color: return ColorText(static_cast<std::uint32_t>(option->numberDefault));
    case FlagKind::Text: return option->textDefault != nullptr ? option->textDefault() : std::string();
    case FlagKind::ColorSet: {
      std::string colors;
      for (const OptionRow* color : ColorSetRows()) {
        // The comma goes before each colour but the first, so none trails.
        colors += (colors.empty() ? "" : ",") + ColorText(static_cast<std::uint32_t>(color->numberDefault));
      }
      return colors;
    }
  }
  return {};
}

/*
 * Holds the constant table that ties each command-line flag to its option row, and answers lookups
 * on it. A compile-time check compares each entry with its row, so code that uses a flag may read
 * its row, range or value names by kind without testing for null. The lookups return pointers into
 * static data, which stay valid for the whole run and identify a flag by address, while
 * ChoiceWords and ColorText build new text at each call.
 */
#include "xhack/SaverFlags.h"

#include <cctype>
#include <cstddef>
#include <cstdio>

#include "effect/EffectOptionTable.h"
#include "xhack/RunOptions.h"

namespace {

using EO = EffectOptions;
using RO = RunOptions;

// Indexed by the option's value, so the words must follow the order of the row's value names.
// ChoiceWords reads an entry for each value that has a name, so the list must reach that far; the
// closing null serves one value more.
constexpr const char* k3DWords[] = {"off", "on", "mirror", nullptr};
constexpr const char* kGlyphsFromWords[] = {"characters", "picture", nullptr};
// The same order as the words in the colors entry's own label, so the two have to change together.
constexpr const OptionRow* kColorSetRows[] = {
    &EffectRow(offsetof(EO, baseColor)), &EffectRow(offsetof(EO, highlightColor)),
    &EffectRow(offsetof(EO, backgroundColor)), &EffectRow(offsetof(EO, noiseColor))};

constexpr FlagOptions E = FlagOptions::Effect;
constexpr FlagOptions R = FlagOptions::Run;

// The third column must name the table that the row comes from. Charset gives no short words, so
// its words come from the row's value names alone.
constexpr SaverFlag kFlags[] = {
    {"density", FlagKind::Integer, E, &EffectRow(offsetof(EO, density))},
    {"fall-speed", FlagKind::Real, E, &EffectRow(offsetof(EO, fallSpeed))},
    {"zoom-speed", FlagKind::Real, E, &EffectRow(offsetof(EO, zoomSpeed))},
    {"charset", FlagKind::Choice, E, &EffectRow(offsetof(EO, characterSet))},
    {"3d", FlagKind::Choice, E, &EffectRow(offsetof(EO, glyph3DMode)), k3DWords},
    {"sparks", FlagKind::Switch, E, &EffectRow(offsetof(EO, sparks))},
    {"background-noise", FlagKind::Switch, E, &EffectRow(offsetof(EO, backgroundNoise))},
    {"background-lines", FlagKind::Switch, E, &EffectRow(offsetof(EO, backgroundLines))},
    {"hallucinogenic", FlagKind::Switch, E, &EffectRow(offsetof(EO, hallucinogenic))},
    {"glyph-rotation", FlagKind::Switch, E, &EffectRow(offsetof(EO, glyphRotation))},
    {"colors", FlagKind::ColorSet, E, nullptr, nullptr, false, "Colors: base, highlight, background, noise"},
    {"base-color", FlagKind::Color, E, &EffectRow(offsetof(EO, baseColor))},
    {"highlight-color", FlagKind::Color, E, &EffectRow(offsetof(EO, highlightColor))},
    {"background-color", FlagKind::Color, E, &EffectRow(offsetof(EO, backgroundColor))},
    {"noise-color", FlagKind::Color, E, &EffectRow(offsetof(EO, noiseColor))},
    {"message1", FlagKind::Text, E, &EffectRow(offsetof(EO, messageLine1))},
    {"message2", FlagKind::Text, E, &EffectRow(offsetof(EO, messageLine2))},
    {"glyphs-from", FlagKind::Choice, E, &EffectRow(offsetof(EO, customSource)), kGlyphsFromWords},
    {"characters", FlagKind::Text, E, &EffectRow(offsetof(EO, customCharacters))},
    {"font", FlagKind::Text, E, &EffectRow(offsetof(EO, customFontFace)), nullptr, true, nullptr, "PATTERN"},
    // The -font pattern says weight and slant too (":bold:italic"), so the
    // settings pane leaves these out.
    {"font-weight", FlagKind::Integer, E, &EffectRow(offsetof(EO, customFontWeight)), nullptr, false},
    {"italic", FlagKind::Switch, E, &EffectRow(offsetof(EO, customFontItalic)), nullptr, false},
    {"glyph-picture", FlagKind::Text, E, &EffectRow(offsetof(EO, customPicture)), nullptr, true, nullptr, "FILE"},
    {"fps", FlagKind::Switch, R, &RunRow(offsetof(RO, showFrameRate))},
    {"clock", FlagKind::Switch, R, &RunRow(offsetof(RO, showDateTime))},
    {"frame-rate", FlagKind::Integer, R, &RunRow(offsetof(RO, frameRate))},
    {"seed", FlagKind::Integer, R, &RunRow(offsetof(RO, seed)), nullptr, false},
};

// Compares addresses, not contents, so a null or an equal-looking row of the other table is
// refused.
consteval bool IsRowOf(OptionTable table, const OptionRow* row) {
  for (const OptionRow& member : table) {
    if (&member == row) return true;
  }
  return false;
}

// What each kind of flag needs of its row, which the parser, the help text
// and the settings description rely on.
consteval bool FitsItsRow(const SaverFlag& flag) {
  // Comes first because a ColorSet has no row, which the tests below would read.
  if (flag.kind == FlagKind::ColorSet) return flag.row == nullptr && flag.ownLabel != nullptr;
  const OptionTable table = flag.options == FlagOptions::Effect ? EffectOptionTable() : RunOptionTable();
  // The membership test has to precede the label: it turns a null row away before it is
  // dereferenced.
  if (!IsRowOf(table, flag.row) || flag.row->label == nullptr) return false;
  const OptionRow& row = *flag.row;
  switch (flag.kind) {
    // The settings description dereferences the range for its low and high limits, so a number
    // without one is refused here.
    case FlagKind::Integer: return row.kind == OptionKind::Integer && row.range.has_value();
    case FlagKind::Real: return row.kind == OptionKind::Float && row.range.has_value();
    case FlagKind::Choice: return row.kind == OptionKind::Integer && row.valueLabel != nullptr;
    case FlagKind::Switch:
    // Both are stored as integers, and neither needs a range or value names.
    case FlagKind::Color: return row.kind == OptionKind::Integer;
    case FlagKind::Text: return IsText(row);
    case FlagKind::ColorSet: break;
  }
  return false;
}

consteval bool EveryFlagFitsItsRow() {
  for (const SaverFlag& flag : kFlags) {
    if (!FitsItsRow(flag)) return false;
  }
  return true;
}
// A frame-rate entry marked E, for example, would stop the build, since its row is not in the
// effect's table.
static_assert(EveryFlagFitsItsRow(), "a flag points at a row of another set or of the wrong kind");

// A page label in the form of a flag word: lower case, blanks as dashes.
std::string FlagWord(const char* label) {
  std::string word;
  for (const char* c = label; *c != '\0'; ++c) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF. Each blank gives its own dash.
    word += *c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  return word;
}

}  // namespace

std::span<const SaverFlag> SaverFlags() { return kFlags; }

// The match is exact and case-sensitive. "no-sparks" finds nothing, so a caller has to take the
// "no-" off first.
const SaverFlag* FindSaverFlag(const std::string& name) {
  for (const SaverFlag& flag : kFlags) {
    if (name == flag.name) return &flag;
  }
  return nullptr;
}

// Not null for any flag of the table, because the compile-time check demands a row label or, for a
// ColorSet, an own label.
const char* FlagLabel(const SaverFlag& flag) { return flag.row != nullptr ? flag.row->label : flag.ownLabel; }

std::span<const OptionRow* const> ColorSetRows() { return kColorSetRows; }

std::vector<std::vector<std::string>> ChoiceWords(const SaverFlag& flag) {
  std::vector<std::vector<std::string>> words;
  if (flag.kind != FlagKind::Choice) return words;
  // Counts up from 0 and stops at the first value without a name, so the values must have no gaps.
  // The index in the result is therefore the option's value.
  for (std::int32_t value = 0; const char* label = flag.row->valueLabel(value); ++value) {
    std::vector<std::string> names;
    if (flag.shortWords != nullptr && flag.shortWords[value] != nullptr) names.emplace_back(flag.shortWords[value]);
    const std::string fromLabel = FlagWord(label);
    // With the short word "mirror", a label "Mirror" adds nothing, while a different label becomes
    // a second accepted word.
    if (names.empty() || names.front() != fromLabel) names.push_back(fromLabel);
    words.push_back(names);
  }
  return words;
}

// Red is in the lowest byte: 0x00FF8040 gives "#4080ff". Bits above the lower 24 are dropped, so
// the text is seven characters and the closing null fills the buffer.
std::string ColorText(std::uint32_t color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color & 0xFFu, (color >> 8) & 0xFFu, (color >> 16) & 0xFFu);
  return text;
}

/*
 * Holds the flag table and the lookups on it. An entry names its option field as a string, which
 * OptionOfFlag looks up in the effect's or the run's table; defaults stay in those tables, while
 * ranges and words come from the entry. ChoiceWords finds a flag's values by asking valueLabel for
 * 0, 1, 2 and so on until it returns null.
 */
#include "xhack/SaverFlags.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>

#include "effect/CharacterSets.h"
#include "effect/EffectOptionRanges.h"
#include "effect/EffectOptionTable.h"
#include "xhack/RunOptions.h"

namespace {

// Indexed by the option's value, so the order must follow the values. The closing null makes
// ChoiceWords use the label alone for a value just past these words.
constexpr const char* k3DWords[] = {"off", "on", "mirror", nullptr};
// Field names in the effect's table, not flag names.
constexpr const char* kColorSetFields[] = {"baseColor", "highlightColor", "backgroundColor", "noiseColor"};
// The seed is kept in 32 signed bits, so 2147483647 is the largest the flag takes; a double holds
// it exactly.
constexpr double kLargestSeed = std::numeric_limits<std::int32_t>::max();

constexpr FlagOptions E = FlagOptions::Effect;
constexpr FlagOptions R = FlagOptions::Run;

// The order here is also the order of the help and the settings. Entries are filled by position,
// so colors and seed write out the null pointers to reach isSetting at the end. A field must be
// spelled as in its option table, or the lookup by name cannot find it.
constexpr SaverFlag kFlags[] = {
    {"density", "Density", FlagKind::Integer, E, "density", kDensityRule.minimum, kDensityRule.maximum},
    {"fall-speed", "Fall speed", FlagKind::Real, E, "fallSpeed", kFallSpeedRule.minimum, kFallSpeedRule.maximum},
    {"zoom-speed", "Zoom speed", FlagKind::Real, E, "zoomSpeed", kZoomSpeedRule.minimum, kZoomSpeedRule.maximum},
    {"charset", "Character set", FlagKind::Choice, E, "characterSet", 0, 0, CharacterSetLabel},
    {"3d", "3D Glyphs", FlagKind::Choice, E, "glyph3DMode", 0, 0, Glyph3DModeLabel, k3DWords},
    {"sparks", "Enable sparks", FlagKind::Switch, E, "sparks"},
    {"background-noise", "Enable background noise", FlagKind::Switch, E, "backgroundNoise"},
    {"background-lines", "Enable background lines", FlagKind::Switch, E, "backgroundLines"},
    {"hallucinogenic", "Enable hallucinogenic", FlagKind::Switch, E, "hallucinogenic"},
    {"glyph-rotation", "Enable glyph rotation", FlagKind::Switch, E, "glyphRotation"},
    {"colors", "Colors: base, highlight, background, noise", FlagKind::ColorSet, E, nullptr, 0, 0, nullptr, nullptr,
     false},
    {"base-color", "Base color", FlagKind::Color, E, "baseColor"},
    {"highlight-color", "Highlight color", FlagKind::Color, E, "highlightColor"},
    {"background-color", "Background color", FlagKind::Color, E, "backgroundColor"},
    {"noise-color", "Noise color", FlagKind::Color, E, "noiseColor"},
    {"message1", "Message, upper line", FlagKind::Text, E, "messageLine1"},
    {"message2", "Message, lower line", FlagKind::Text, E, "messageLine2"},
    {"fps", "Show frame rate", FlagKind::Switch, R, "showFrameRate"},
    {"clock", "Show date and time", FlagKind::Switch, R, "showDateTime"},
    {"frame-rate", "Frame rate (0: no limit)", FlagKind::Integer, R, "frameRate", kUncappedFrameRate, kMaxFrameRate},
    {"seed", "Seed of the rain (0: from the clock)", FlagKind::Integer, R, "seed", kClockSeed, kLargestSeed, nullptr,
     nullptr, false},
};

// A page label in the form of a flag word: lower case, blanks as dashes.
std::string FlagWord(const char* label) {
  std::string word;
  for (const char* c = label; *c != '\0'; ++c) {
    // Without the cast, a byte above 127 could reach tolower as a negative number, for which its
    // behaviour is undefined.
    word += *c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  return word;
}

}  // namespace

std::span<const SaverFlag> SaverFlags() { return kFlags; }

// The match is exact and minds case: "sparks" is found, "no-sparks" is not, so a caller has to
// take off the "no-" of a switch first.
const SaverFlag* FindSaverFlag(const std::string& name) {
  for (const SaverFlag& flag : kFlags) {
    if (name == flag.name) return &flag;
  }
  return nullptr;
}

const StoredOption* OptionOfFlag(const SaverFlag& flag) {
  if (flag.field == nullptr) return nullptr;
  return OptionNamed(flag.options == FlagOptions::Effect ? EffectOptionTable() : RunOptionTable(), flag.field);
}

std::span<const char* const> ColorSetFields() { return kColorSetFields; }

std::vector<std::vector<std::string>> ChoiceWords(const SaverFlag& flag) {
  std::vector<std::vector<std::string>> words;
  if (flag.kind != FlagKind::Choice) return words;
  for (std::int32_t value = 0; const char* label = flag.valueLabel(value); ++value) {
    std::vector<std::string> names;
    if (flag.shortWords != nullptr && flag.shortWords[value] != nullptr) names.emplace_back(flag.shortWords[value]);
    const std::string fromLabel = FlagWord(label);
    // A short word equal to the label's form is not listed twice. With no short word the label's
    // form goes in, so each value has at least one name and callers may take the first unchecked.
    if (names.empty() || names.front() != fromLabel) names.push_back(fromLabel);
    words.push_back(names);
  }
  return words;
}

std::string ColorText(std::uint32_t color) {
  char text[8];
  // Red is the lowest byte, so 0x75e164 becomes "#64e175"; the top byte is ignored. The text fills
  // the buffer exactly: seven characters and the terminator.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color & 0xFFu, (color >> 8) & 0xFFu, (color >> 16) & 0xFFu);
  return text;
}

#include "effect/CharacterSets.h"

namespace {
struct CharacterSetEntry {
  const char* label;
  GlyphGroup group;
};

constexpr CharacterSetEntry kCharacterSets[kCharacterSetCount] = {
    {"Matrix1", GlyphGroup::A},   {"Matrix2", GlyphGroup::B},       {"Binary", GlyphGroup::C},
    {"All chars", GlyphGroup::C}, {"Numeric", GlyphGroup::C},       {"Symbols", GlyphGroup::C},
    {"Alphabet", GlyphGroup::C},  {"Alpha-numeric", GlyphGroup::C}, {"Invaders", GlyphGroup::D},
    {"Custom", GlyphGroup::Custom},
};

bool IsKnown(std::int32_t characterSet) { return characterSet >= 0 && characterSet < kCharacterSetCount; }
}  // namespace

GlyphGroup GroupOfCharacterSet(std::int32_t characterSet) {
  return IsKnown(characterSet) ? kCharacterSets[characterSet].group : GlyphGroup::C;
}

const char* CharacterSetLabel(std::int32_t characterSet) {
  return IsKnown(characterSet) ? kCharacterSets[characterSet].label : nullptr;
}

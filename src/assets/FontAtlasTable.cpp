#include "assets/FontAtlasTable.h"

#include <cmath>

namespace {
constexpr int kFirstCharacter = 32;
// The three cells whose character is not 32 + cell.
constexpr int kApostropheCell = 64, kDoubleQuoteCell = 94, kTildeCell = 95;
constexpr FontCellCoordinates kNoCell = {};
}  // namespace

int FontCellCharacter(int cell) {
  switch (cell) {
    case kApostropheCell: return '\'';
    case kDoubleQuoteCell: return '"';
    case kTildeCell: return '~';
    default: return kFirstCharacter + cell;
  }
}

// Cells are walked in order, so a character held by two cells (the double
// quote and the apostrophe) keeps the later one.
FontAtlasTable::FontAtlasTable() : entries_{} {
  const float w = 1.0f / static_cast<float>(kFontAtlasColumns);
  const float h = 1.0f / static_cast<float>(kFontAtlasRows);
  for (int i = 0; i < kFontAtlasCells; ++i) {
    const float p = static_cast<float>(i) * w;
    const float s0 = std::fmod(p, 1.0f);
    const auto row = static_cast<float>(static_cast<int>(p));
    const float t1 = 1.0f - std::fmod(row * h, 1.0f);
    const float t0 = t1 - h;
    const float s1 = s0 + w;
    entries_[FontCellCharacter(i)] = {{s0, t0, s1, t0, s1, t1, s0, t1}};
  }
}

const FontCellCoordinates& FontAtlasTable::Entry(unsigned char code) const {
  return code < kFontTableEntries ? entries_[code] : kNoCell;
}

const FontAtlasTable& SharedFontAtlasTable() {
  static const FontAtlasTable table;
  return table;
}

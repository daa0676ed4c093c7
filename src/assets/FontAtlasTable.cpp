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

int FontCellOfCharacter(char32_t code) {
  // The later of two cells holding one character is the one drawn.
  for (int cell = kFontAtlasCells - 1; cell >= 0; --cell) {
    if (static_cast<char32_t>(FontCellCharacter(cell)) == code) return cell;
  }
  return -1;
}

FontCellCoordinates FontCellCorners(int cell) {
  const float w = 1.0f / static_cast<float>(kFontAtlasColumns);
  const float h = 1.0f / static_cast<float>(kFontAtlasRows);
  const float p = static_cast<float>(cell) * w;
  const float s0 = std::fmod(p, 1.0f);
  const auto row = static_cast<float>(static_cast<int>(p));
  const float t1 = 1.0f - std::fmod(row * h, 1.0f);
  const float t0 = t1 - h;
  const float s1 = s0 + w;
  return {{s0, t0, s1, t0, s1, t1, s0, t1}};
}

// Cells are walked in order, so a character held by two cells (the double
// quote and the apostrophe) keeps the later one.
FontAtlasTable::FontAtlasTable() : entries_{} {
  for (int i = 0; i < kFontAtlasCells; ++i) entries_[FontCellCharacter(i)] = FontCellCorners(i);
}

const FontCellCoordinates& FontAtlasTable::Entry(unsigned char code) const {
  return code < kFontTableEntries ? entries_[code] : kNoCell;
}

const FontAtlasTable& SharedFontAtlasTable() {
  static const FontAtlasTable table;
  return table;
}

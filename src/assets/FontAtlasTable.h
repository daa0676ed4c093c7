#pragma once
// Texture coordinates of the bitmap font: an atlas of 12 x 8 character cells,
// cell i at column i mod 12 and row i div 12 (row 0 at the top of the picture,
// texture rows bottom-up, so t = 1 is the top edge). Cell i holds the
// character 32 + i, except that cell 64 holds the apostrophe, cell 94 the
// double quote and cell 95 the tilde; the backquote, the control characters,
// 127 and every code from 128 on have no cell and get all-zero coordinates.

#include <cstdint>

inline constexpr int kFontTableEntries = 128;
inline constexpr int kFontAtlasColumns = 12;
inline constexpr int kFontAtlasRows = 8;
inline constexpr int kFontAtlasCells = kFontAtlasColumns * kFontAtlasRows;

// The corners of one character's cell, in the order lower left, lower right,
// upper right, upper left: s0, t0, s1, t0, s1, t1, s0, t1.
struct FontCellCoordinates {
  float st[8];
};

class FontAtlasTable {
 public:
  FontAtlasTable();
  // The coordinates of a character; all zero for one without a cell.
  const FontCellCoordinates& Entry(unsigned char code) const;

 private:
  FontCellCoordinates entries_[kFontTableEntries];
};

// The character held by an atlas cell (0 to 95).
int FontCellCharacter(int cell);
// The cell that holds a character, or -1 when none does.
int FontCellOfCharacter(char32_t code);
// The corners of an atlas cell (0 to 95) in the order of FontCellCoordinates.
FontCellCoordinates FontCellCorners(int cell);

// The one table of the process, built at the first call and kept.
const FontAtlasTable& SharedFontAtlasTable();

/*
 * Checks the shared table that maps a character code to the texture corners of its cell in a grid
 * of 12 columns and 8 rows. Cells count from the top left while t grows upward, so row 0 spans t
 * from 0.875 to 1.
 */
#include "assets/FontAtlasTable.h"

#include <gtest/gtest.h>

namespace {

constexpr float kTwelfth = 1.0f / 12.0f;

// The corners go round the cell from the lower left: lower right, upper right, upper left.
void ExpectCell(unsigned char code, float s0, float s1, float t0, float t1) {
  const FontCellCoordinates& e = SharedFontAtlasTable().Entry(code);
  const float expected[8] = {s0, t0, s1, t0, s1, t1, s0, t1};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(e.st[i], expected[i], 1e-6f) << "code " << int(code) << " value " << i;
}

TEST(FontAtlasTable, CellsRunRowByRowFromTheTopLeft) {
  ExpectCell(' ', 0.0f, kTwelfth, 0.875f, 1.0f);               // cell 0
  ExpectCell('0', 4 * kTwelfth, 5 * kTwelfth, 0.75f, 0.875f);  // cell 16: column 4, row 1
  ExpectCell('~', 11 * kTwelfth, 1.0f, 0.0f, 0.125f);          // cell 95, bottom right
  ExpectCell('}', 9 * kTwelfth, 10 * kTwelfth, 0.0f, 0.125f);  // cell 93
}

// By code alone the apostrophe (39 - 32) would take cell 7 and the double quote (34 - 32) cell 2.
TEST(FontAtlasTable, QuotesUseTheirLaterCells) {
  ExpectCell('\'', 1.0f / 3.0f, 5 * kTwelfth, 0.25f, 0.375f);   // cell 64: column 4, row 5
  ExpectCell('"', 10 * kTwelfth, 11 * kTwelfth, 0.0f, 0.125f);  // cell 94
}

// All corners coincide, so such a character has an entry that covers no part of the atlas.
TEST(FontAtlasTable, CharactersWithoutACellAreAllZero) {
  for (unsigned char code :
       {static_cast<unsigned char>('`'), static_cast<unsigned char>(0), static_cast<unsigned char>(31),
        static_cast<unsigned char>(127), static_cast<unsigned char>(128), static_cast<unsigned char>(255)}) {
    ExpectCell(code, 0, 0, 0, 0);
  }
}

}  // namespace

#pragma once
// Texture coordinates of one cell of a glyph atlas of 12 columns and 8 rows:
// cell s at column s mod 12 and row s div 12, row 0 at the top of the picture
// (texture rows run bottom-up, so v = 1 is the top edge).

#include <cstdint>

struct AtlasCellRect {
  float u0, u1;         // left and right edge
  float vBottom, vTop;  // lower and upper edge
};

AtlasCellRect AtlasCell(std::int32_t symbol);

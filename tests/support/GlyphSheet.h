#pragma once
// Pictures of 12 x 8 glyph cells, as a user draws a sheet for the custom
// character set: a block in the middle of each chosen cell, well inside its
// edges, on black; or the same blocks in the alpha channel of a picture of
// one colour throughout.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "assets/image/DecodedPicture.h"

inline std::vector<int> EveryGlyphCell() {
  std::vector<int> cells(96);
  for (int i = 0; i < 96; ++i) cells[static_cast<std::size_t>(i)] = i;
  return cells;
}

inline DecodedPicture GlyphSheet(std::uint32_t width, std::uint32_t height, const std::vector<int>& cells,
                                 bool inAlpha = false) {
  DecodedPicture picture;
  picture.width = width;
  picture.height = height;
  picture.bgra.assign(std::size_t{width} * height * 4, 0);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t column = x * 12 / width, row = y * 8 / height;
      const int cell = static_cast<int>(row * 12 + column);
      const std::uint32_t inX = x - column * width / 12, inY = y - row * height / 8;
      const bool ink = std::find(cells.begin(), cells.end(), cell) != cells.end() && inX >= width / 48 &&
                       inX < width / 12 - width / 48 && inY >= height / 32 && inY < height / 8 - height / 32;
      std::uint8_t* p = picture.Pixel(x, y);
      if (inAlpha) {
        p[2] = 0xC0;  // a colour in every pixel; only the alpha says where glyphs are
        p[3] = ink ? 0xFF : 0x00;
      } else {
        p[0] = p[1] = p[2] = ink ? 0xFF : 0x00;
        p[3] = 0xFF;
      }
    }
  }
  return picture;
}

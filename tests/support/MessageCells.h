#pragma once
// Where the intro message's characters are drawn: a line of n characters is
// centred on a grid of 15 x 7 character cells over the whole viewport, the
// upper line on rows 3.5 to 4.5 counted from the bottom, one cell per
// character whatever its bytes.

#include <cstddef>

// A box as fractions of the viewport, y from the bottom.
struct MessageCellBox {
  double x0, y0, x1, y1;
};

inline MessageCellBox UpperLineCell(std::size_t length, std::size_t index) {
  constexpr double kColumns = 15.0, kRows = 7.0, kLineBottom = 3.5;
  const double left = kColumns / 2 - static_cast<double>(length) / 2 + static_cast<double>(index);
  return {left / kColumns, kLineBottom / kRows, (left + 1) / kColumns, (kLineBottom + 1) / kRows};
}

// The share of bright pixels in a letter's cell (about 0.15 for most) and
// the most a blank cell may show.
inline constexpr double kLetterCellBright = 0.04, kBlankCellBright = 0.005;

/*
 * Paints five small figures, stored as text rows, into the first cells of the atlas's top row.
 * Each '#' becomes a solid block in a grey field; a blurred copy of that field then supplies the
 * glow, and both are merged into one RGBA picture. Blocks are set without bounds checks, so a cell
 * must hold at least 36 x 40 pixels.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "assets/glyphs/GlyphAtlas.h"
#include "PictureArt.h"

namespace {

constexpr int kFigureColumns = 12;
constexpr int kFigureRows = 8;
constexpr int kBlockWidth = 3;   // atlas pixels per figure pixel, across
constexpr int kBlockHeight = 5;  // and down: the cell is drawn on a square quad

using Figure = std::array<std::string_view, kFigureRows>;

// Our five visitors, '#' = lit.
constexpr std::array<Figure, 5> kFigures = {{
    {"....####....",  // the jelly
     "..########..", ".##########.", "##..####..##", "############", "...##..##...", "..##.##.##..", ".#..#..#..#."},
    {"..#......#..",  // the beetle
     "...#....#...", "..########..", ".##.####.##.", "############", "#.########.#", "#.#......#.#", "...##..##..."},
    {".....##.....",  // the lantern
     "....####....", "..########..", ".##.#..#.##.", ".##########.", "...#.##.#...", "..#......#..", ".#.#....#.#."},
    {"#..........#",  // the horned one
     ".#..####..#.", "..########..", ".###.##.###.", "############", "#.##....##.#", "#..##..##..#", "...#....#..."},
    {"....####....",  // the saucer
     "..########..", ".##.##.##.##", "############", ".###.##.###.", "..#......#..", "............", "............"},
}};

}  // namespace

Image DrawInvaderAtlas(int size) {
  GreyField field(size, size);
  const float cellWidth = static_cast<float>(size) / kAtlasColumns;
  const float cellHeight = static_cast<float>(size) / kAtlasRows;
  for (std::size_t f = 0; f < kFigures.size(); ++f) {
    const Figure& figure = kFigures[f];
    // Blank rows at the foot do not count, so a short figure is still centred: the saucer uses 6
    // rows, 30 pixels high, and at size 512 starts at row 17 of its 64-pixel cell, where an 8-row
    // figure starts at row 12.
    int usedRows = 0;
    for (int r = 0; r < kFigureRows; ++r)
      if (figure[static_cast<std::size_t>(r)].find('#') != std::string_view::npos) usedRows = r + 1;
    // At size 512 a cell is about 42.67 pixels wide, so figure 1 starts at 42.67 + 3.33 = 46.
    // Working in floats until the end keeps rounding from adding up across cells.
    const int left =
        static_cast<int>(static_cast<float>(f) * cellWidth + (cellWidth - kFigureColumns * kBlockWidth) * 0.5f);
    const int top = static_cast<int>((cellHeight - static_cast<float>(usedRows * kBlockHeight)) * 0.5f);
    for (int r = 0; r < usedRows; ++r)
      for (int c = 0; c < kFigureColumns; ++c)
        if (figure[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#')
          for (int y = 0; y < kBlockHeight; ++y)
            for (int x = 0; x < kBlockWidth; ++x)
              field.At(left + c * kBlockWidth + x, top + r * kBlockHeight + y) = 1.0f;
  }
  // A faint halo, as the glyphs have.
  const GreyField halo = Blur(field, 3.0f);
  Image image(size, size, 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Taking the larger value keeps lit blocks at full strength; the halo shows only around
      // them, at 45 percent of the blur at most.
      const std::uint8_t v = ToByte(std::max(field.At(x, y), 0.45f * halo.At(x, y)));
      std::uint8_t* p = image.At(x, y);
      // Alpha equals the grey value, so the halo fades out in opacity as well as in brightness.
      p[0] = p[1] = p[2] = p[3] = v;
    }
  return image;
}

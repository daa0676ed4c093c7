/*
 * Renders the first usable atlas cells into a small RGB picture on the CPU. CustomGlyphPreview
 * fills the background, works out a centred grid of squares and has DrawCell resample one cell
 * onto each. DrawCell averages the atlas pixels under each preview pixel through AreaMean and
 * blends the result over the background. Colours stay on the 0 to 255 scale, while atlas values
 * are brought to 0 to 1.
 */
#include "effect/CustomGlyphPreview.h"

#include <algorithm>
#include <array>

#include "assets/FontAtlasTable.h"

namespace {

using Rgb = std::array<float, 3>;

// A COLORREF keeps red in its lowest byte, so ColorRef(0, 24, 0) gives 0, 24, 0 in the picture's
// own channel order.
Rgb Channels(COLORREF color) {
  return {static_cast<float>(color & 0xFF), static_cast<float>((color >> 8) & 0xFF),
          static_cast<float>((color >> 16) & 0xFF)};
}

// The mean RGBA of the atlas pixels that one preview pixel covers.
std::array<float, 4> AreaMean(const Image& atlas, int x0, int x1, int y0, int y1) {
  std::array<float, 4> sum{};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = atlas.At(x, y);
      for (int c = 0; c < 4; ++c) sum[static_cast<std::size_t>(c)] += p[c];
    }
  }
  // At least 1, so that an empty area cannot divide by zero.
  const auto count = static_cast<float>(std::max(1, (x1 - x0) * (y1 - y0)));
  for (float& value : sum) value /= count * 255.0f;
  return sum;
}

// Draws atlas cell `cell` onto the square of `side` pixels at left, top.
void DrawCell(const Image& atlas, int cell, const Rgb& base, const Rgb& background, Image& preview, int left, int top,
              int side) {
  const int cellWidth = atlas.width / kFontAtlasColumns;
  const int cellHeight = atlas.height / kFontAtlasRows;
  // Cells are numbered row by row: the remainder gives the column, the quotient the row.
  const int cellX = cell % kFontAtlasColumns * cellWidth;
  const int cellY = cell / kFontAtlasColumns * cellHeight;
  for (int y = 0; y < side; ++y) {
    const int y0 = cellY + y * cellHeight / side;
    // Multiplying before dividing leaves no gaps between neighbouring spans. The minimum of one
    // pixel matters when a cell is enlarged: with 10 pixels on a side of 20, y = 0 would span 0 to
    // 0.
    const int y1 = std::max(y0 + 1, cellY + (y + 1) * cellHeight / side);
    for (int x = 0; x < side; ++x) {
      const int x0 = cellX + x * cellWidth / side;
      const int x1 = std::max(x0 + 1, cellX + (x + 1) * cellWidth / side);
      const std::array<float, 4> texel = AreaMean(atlas, x0, x1, y0, y1);
      std::uint8_t* out = preview.At(left + x, top + y);
      for (std::size_t c = 0; c < 3; ++c) {
        const float lit = base[c] * texel[c];
        // Alpha 0 leaves the background, alpha 1 gives the lit colour, and 0.5 lands halfway.
        out[c] = static_cast<std::uint8_t>(std::clamp(background[c] + (lit - background[c]) * texel[3], 0.0f, 255.0f));
      }
    }
  }
}

}  // namespace

Image CustomGlyphPreview(const CustomGlyphArt& art, COLORREF base, COLORREF background, int width, int height) {
  Image preview(std::max(width, 0), std::max(height, 0), 3);
  const Rgb back = Channels(background);
  for (std::size_t i = 0; i < preview.pixels.size(); ++i) {
    preview.pixels[i] = static_cast<std::uint8_t>(back[i % 3]);
  }
  const Image& atlas = art.atlas;
  // Smaller atlases would give cells of zero pixels, and AreaMean reads four channels from every
  // pixel.
  if (!art.Usable() || atlas.channels != 4 || atlas.width < kFontAtlasColumns || atlas.height < kFontAtlasRows)
    return preview;
  // For 200 x 70 pixels the side is min(25, 23) = 23, with margins of 8 at the left and 0 at the
  // top.
  const int side = std::min(preview.width / kPreviewColumns, preview.height / kPreviewRows);
  if (side <= 0) return preview;
  const int left = (preview.width - side * kPreviewColumns) / 2;
  const int top = (preview.height - side * kPreviewRows) / 2;
  const Rgb lit = Channels(base);
  const std::size_t shown = std::min<std::size_t>(art.usableCells.size(), kPreviewColumns * kPreviewRows);
  for (std::size_t i = 0; i < shown; ++i) {
    const int slot = static_cast<int>(i);
    // Slot 10 falls in column 2 of row 1.
    DrawCell(atlas, art.usableCells[i], lit, back, preview, left + slot % kPreviewColumns * side,
             top + slot / kPreviewColumns * side, side);
  }
  return preview;
}

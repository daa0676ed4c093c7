// The settings page's preview of the custom character set: the first usable
// cells on squares, blended over the background as the flat glyph pass does.
#include "effect/CustomGlyphPreview.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "assets/FontAtlasTable.h"
#include "support/CaseName.h"

namespace {

constexpr COLORREF kBase = 0x0040C020;        // R 0x20, G 0xC0, B 0x40
constexpr COLORREF kBackground = 0x00001000;  // G 0x10
constexpr int kAtlas = 96;                    // 8 x 12 pixels a cell
constexpr int kSide = 10;                     // the preview's squares

using Rgb = std::array<int, 3>;

// An atlas whose cells are white at the alpha given for them (0 elsewhere).
CustomGlyphArt ArtWithCells(const std::vector<std::pair<int, int>>& cellAlphas, std::vector<int> usable) {
  CustomGlyphArt art;
  art.atlas = Image(kAtlas, kAtlas, 4);
  const int cellWidth = kAtlas / kFontAtlasColumns, cellHeight = kAtlas / kFontAtlasRows;
  for (const auto& [cell, alpha] : cellAlphas) {
    for (int y = 0; y < cellHeight; ++y) {
      for (int x = 0; x < cellWidth; ++x) {
        std::uint8_t* p =
            art.atlas.At(cell % kFontAtlasColumns * cellWidth + x, cell / kFontAtlasColumns * cellHeight + y);
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<std::uint8_t>(alpha);
      }
    }
  }
  art.usableCells = std::move(usable);
  return art;
}

Rgb Mix(int alpha) {
  const Rgb base = {0x20, 0xC0, 0x40}, back = {0x00, 0x10, 0x00};
  Rgb mixed{};
  for (std::size_t c = 0; c < 3; ++c) mixed[c] = back[c] + (base[c] - back[c]) * alpha / 255;
  return mixed;
}

Rgb At(const Image& preview, int x, int y) {
  const std::uint8_t* p = preview.At(x, y);
  return {p[0], p[1], p[2]};
}

struct PreviewCase {
  const char* name;
  CustomGlyphArt art;
  Rgb firstSquare;   // the middle of the first square
  Rgb secondSquare;  // the middle of the square right of it
};
DRZ_PRINT_CASE_BY_NAME(PreviewCase)

CustomGlyphArt Refused() {
  CustomGlyphArt art = ArtWithCells({{0, 255}}, {0});
  art.error = CustomArtError::FontNotFound;
  return art;
}

class Preview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(Preview, DrawsTheFirstUsableCellsInTheBaseColourOverTheBackground) {
  const PreviewCase& c = GetParam();
  const Image preview = CustomGlyphPreview(c.art, kBase, kBackground, kSide * kPreviewColumns, kSide * kPreviewRows);
  ASSERT_EQ(preview.channels, 3);
  EXPECT_EQ(At(preview, kSide / 2, kSide / 2), c.firstSquare);
  EXPECT_EQ(At(preview, kSide + kSide / 2, kSide / 2), c.secondSquare);
  // Past the cells shown, only the background.
  EXPECT_EQ(At(preview, preview.width - 1, preview.height - 1), Mix(0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Preview,
    ::testing::Values(PreviewCase{"opaque_then_half", ArtWithCells({{0, 255}, {1, 128}}, {0, 1}), Mix(255), Mix(128)},
                      PreviewCase{"cells_in_usable_order", ArtWithCells({{7, 255}, {30, 64}}, {7, 30}), Mix(255),
                                  Mix(64)},
                      PreviewCase{"one_cell_only", ArtWithCells({{0, 255}}, {0}), Mix(255), Mix(0)},
                      PreviewCase{"art_not_usable", Refused(), Mix(0), Mix(0)}),
    CaseName<PreviewCase>);

TEST(PreviewPlacement, SquaresAreCentredInAWiderArea) {
  const CustomGlyphArt art = ArtWithCells({{0, 255}}, {0});
  const int margin = 7;
  const Image preview =
      CustomGlyphPreview(art, kBase, kBackground, kSide * kPreviewColumns + 2 * margin, kSide * kPreviewRows);
  EXPECT_EQ(At(preview, margin - 1, kSide / 2), Mix(0));
  EXPECT_EQ(At(preview, margin, kSide / 2), Mix(255));
  EXPECT_EQ(At(preview, margin + kSide - 1, kSide / 2), Mix(255));
  EXPECT_EQ(At(preview, margin + kSide, kSide / 2), Mix(0));
}

}  // namespace

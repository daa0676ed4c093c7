// The size and baseline the message's extra letters are drawn at are those
// the built-in message face gets in its atlas; a glyph too tall for its cell
// at that size is shrunk into the cell instead of spilling into others.
#include "assets/glyphs/MessageFontStyle.h"

#include <gtest/gtest.h>

#include "portable/glyphs/TestFonts.h"

namespace {

// The face of the built-in message atlas (the asset tool's list of fonts).
const std::string kMessageFace = FontPath("truetype/klaudia-berenika/Berenika-Bold.ttf");

TEST(MessageFontStyle, MetricsAreThoseOfTheBuiltInFacesAtlas) {
  const FontFace face(kMessageFace);
  ASSERT_TRUE(face.IsOpen());
  std::vector<AtlasCell> cells;
  for (int i = 0; i < kAtlasCells; ++i) cells.push_back(AtlasCell{&face, static_cast<char32_t>(FontCellCharacter(i))});
  const AtlasMetrics measured = MeasureAtlas(cells, MessageFontStyle());
  EXPECT_NEAR(MessageFontMetrics().emPixels, measured.emPixels, 0.001f);
  EXPECT_NEAR(MessageFontMetrics().baseline, measured.baseline, 0.001f);
}

// The bounds of a cell's glyph in atlas pixels (x from the cell's left, y up
// from its bottom).
Box2 CellBounds(const AtlasLayout& layout, int cell) { return BoundsOf(layout.shapes[static_cast<std::size_t>(cell)]); }

struct FitCase {
  const char* name;
  char32_t code;
  float emPixels;
  float baseline;
};

const FitCase kFitCases[] = {
    {"tall letter on a low baseline", U'Ĥ', 90.0f, 8.0f},
    {"descender on a high baseline", U'g', 90.0f, 56.0f},
    {"kanji larger than the cell", U'語', 150.0f, 13.8f},
};

TEST(PlaceAtlas, ShrinksAGlyphThatWouldLeaveItsCell) {
  const FontFace latin(kLatinFont), cjk(kCjkFont);
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(c.name);
    const FontFace& face = c.code == U'語' ? cjk : latin;
    const AtlasLayout layout = PlaceAtlas({AtlasCell{&face, c.code}}, MessageFontStyle(), {c.emPixels, c.baseline});
    const Box2 box = CellBounds(layout, 0);
    ASSERT_FALSE(box.empty);
    EXPECT_GE(box.minY, -0.01f);
    EXPECT_LE(box.maxY, layout.cellHeight + 0.01f);
    // Shrunk toward the baseline: the glyph still touches the edge it reached for.
    EXPECT_TRUE(box.minY < 0.5f || box.maxY > layout.cellHeight - 0.5f);
  }
}

TEST(PlaceAtlas, LeavesAGlyphThatFitsAtItsSize) {
  const FontFace latin(kLatinFont);
  const AtlasMetrics metrics = MessageFontMetrics();
  const AtlasLayout placed = PlaceAtlas({AtlasCell{&latin, U'H'}}, MessageFontStyle(), metrics);
  const GlyphShape natural = latin.Shape(U'H', FontOutlineOptions{metrics.emPixels, kDrawTolerance, 0.0f});
  EXPECT_NEAR(CellBounds(placed, 0).Height(), BoundsOf(natural).Height(), 0.01f);
  EXPECT_NEAR(CellBounds(placed, 0).minY, metrics.baseline + BoundsOf(natural).minY, 0.01f);
}

}  // namespace

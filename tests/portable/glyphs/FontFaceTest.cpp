// A font face opens from a file or from bytes in memory, one face of the file
// by its number, and gives the same outlines either way; what is no font, a
// face number the file lacks or a face of bitmaps only gives no outline.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "assets/glyphs/FontFace.h"
#include "portable/glyphs/TestFonts.h"
#include "support/CaseName.h"

namespace {

struct OpenCase {
  const char* name;
  // Called only inside the test body, so building the table opens no font file.
  std::function<std::unique_ptr<FontFace>()> open;
  bool opens;
  // Kept apart from opens because a face of bitmaps opens, yet has no outlines to give.
  bool scalable;
};
DRZ_PRINT_CASE_BY_NAME(OpenCase)

const OpenCase kOpenCases[] = {
    {"file", [] { return std::make_unique<FontFace>(kLatinFont); }, true, true},
    {"file, second face of a single-face file", [] { return std::make_unique<FontFace>(kLatinFont, 1); }, false,
     false},
    {"file, negative face number", [] { return std::make_unique<FontFace>(kLatinFont, -1); }, false, false},
    {"missing file", [] { return std::make_unique<FontFace>(FontPath("no/such/font.ttf")); }, false, false},
    {"memory", [] { return std::make_unique<FontFace>(FileBytes(kLatinFont), 0); }, true, true},
    {"memory, second face of a single-face file", [] { return std::make_unique<FontFace>(FileBytes(kLatinFont), 1); },
     false, false},
    {"memory, no bytes", [] { return std::make_unique<FontFace>(std::vector<std::uint8_t>{}, 0); }, false, false},
    {"memory, text that is no font",
     [] { return std::make_unique<FontFace>(TextBytes("not a font at all, only words"), 0); }, false, false},
    {"memory, font cut short",
     [] {
       std::vector<std::uint8_t> bytes = FileBytes(kLatinFont);
       // Keeps the start of a real font and drops what follows, so the face must fail on the
       // missing rest and not on an unknown beginning.
       bytes.resize(64);
       return std::make_unique<FontFace>(std::move(bytes), 0);
     },
     false, false},
    {"memory, bitmaps only", [] { return std::make_unique<FontFace>(BitmapOnlyFont(), 0); }, true, false},
};

class FontFaceOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(FontFaceOpening, OpensOnlyARealFaceAndGivesOutlinesOnlyForAScalableOne) {
  // The factory gives an object even when opening fails, so the four calls below also check that
  // an unopened face answers them with false or an empty shape.
  const std::unique_ptr<FontFace> face = GetParam().open();
  EXPECT_EQ(face->IsOpen(), GetParam().opens);
  EXPECT_EQ(face->IsScalable(), GetParam().scalable);
  // Follows opens and not scalable: the bitmap face maps code 65 to its one glyph, so it has an
  // 'A' although the shape below stays empty.
  EXPECT_EQ(face->HasGlyph(U'A'), GetParam().opens);
  EXPECT_EQ(face->Shape(U'A', FontOutlineOptions{}).contours.empty(), !GetParam().scalable);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontFaceOpening, ::testing::ValuesIn(kOpenCases), CaseName<OpenCase>);

// Returns void because the ASSERT macros leave the function with a plain return. They stop only
// this helper, and they check both sizes before any index is used on b. Coordinates are compared
// exactly, since the same font data and options should give the same numbers.
void ExpectSameShape(const GlyphShape& a, const GlyphShape& b) {
  ASSERT_EQ(a.contours.size(), b.contours.size());
  for (std::size_t c = 0; c < a.contours.size(); ++c) {
    ASSERT_EQ(a.contours[c].points.size(), b.contours[c].points.size());
    for (std::size_t p = 0; p < a.contours[c].points.size(); ++p) {
      EXPECT_EQ(a.contours[c].points[p].x, b.contours[c].points[p].x);
      EXPECT_EQ(a.contours[c].points[p].y, b.contours[c].points[p].y);
    }
  }
}

TEST(FontFace, GivesTheSameOutlinesFromMemoryAsFromTheFile) {
  const FontFace fromFile(kCjkFont);
  const FontFace fromMemory(FileBytes(kCjkFont), 0);
  // Wrapping the literal in a string drops its terminating zero, which a loop over the bare array
  // would visit as a sixth character.
  for (char32_t code : std::u32string(U"Aアカ字0")) {
    SCOPED_TRACE(static_cast<unsigned>(code));
    const GlyphShape shape = fromFile.Shape(code, FontOutlineOptions{});
    // Without this check two faces that both gave nothing would compare as equal.
    EXPECT_FALSE(shape.contours.empty());
    ExpectSameShape(shape, fromMemory.Shape(code, FontOutlineOptions{}));
  }
}

TEST(FontFace, KeepsReadingItsBytesAfterTheCallerLetsGoOfThem) {
  std::unique_ptr<FontFace> face;
  {
    std::vector<std::uint8_t> bytes = FileBytes(kLatinFont);
    face = std::make_unique<FontFace>(bytes, 0);
    // Overwriting before the vector is freed makes a face that still pointed into this buffer fail
    // dependably, where freed memory might happen to keep the old bytes.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
  }
  // Glyphs are read from the face's bytes when asked for, not at opening.
  EXPECT_FALSE(face->Shape(U'Ж', FontOutlineOptions{}).contours.empty());
}

TEST(FontFace, HasNoGlyphForACharacterTheFontLacks) {
  const FontFace latin(kLatinFont);
  // The letter that is found shows that the face did open, so the misses below come from the
  // font's coverage.
  EXPECT_TRUE(latin.HasGlyph(U'א'));
  EXPECT_FALSE(latin.HasGlyph(U'ア'));
  EXPECT_TRUE(latin.Shape(U'ア', FontOutlineOptions{}).contours.empty());
}

}  // namespace

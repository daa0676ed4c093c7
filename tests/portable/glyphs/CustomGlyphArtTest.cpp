// The art of a custom character set: typed characters in fonts Debian ships
// (Latin, CJK, right-to-left scripts), fonts that lack some or all of them,
// fonts that cannot be drawn; pictures of glyph cells in every form the
// picture import reads, and pictures that cannot be used.
#include "assets/glyphs/CustomGlyphArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "assets/glyphs/GlyphMeshes.h"
#include "portable/glyphs/TestFonts.h"
#include "support/CaseName.h"
#include "support/GlyphSheet.h"
#include "support/PictureWriters.h"

namespace {

// The cells come in ascending order, and a count of 0 gives an empty list, as the failing cases
// expect.
std::vector<int> FirstCells(int count) {
  std::vector<int> cells;
  for (int i = 0; i < count; ++i) cells.push_back(i);
  return cells;
}

// The brightest alpha inside a cell of the atlas.
int CellInk(const Image& atlas, int cell) {
  const int width = atlas.width / 12, height = atlas.height / 8;
  // Multiplying before dividing keeps the rounding from adding up when the size is no multiple of
  // 12. At a width of 512, cell 11 starts at 11 * 512 / 12 = 469; eleven whole cell widths of 42
  // would give 462.
  const int left = (cell % 12) * atlas.width / 12, top = (cell / 12) * atlas.height / 8;
  int ink = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) ink = std::max(ink, static_cast<int>(atlas.At(x, y)[3]));
  return ink;
}

// Cells outside `cells` may keep what a lossy picture leaves below the
// level of a glyph (`stray`); drawn glyphs leave nothing at all.
void ExpectInkExactlyIn(const Image& atlas, const std::vector<int>& cells, int stray = 0) {
  // A failed ASSERT leaves only this helper, before any pixel is read; the calling test goes on.
  ASSERT_EQ(atlas.width, kCustomAtlasSize);
  ASSERT_EQ(atlas.height, kCustomAtlasSize);
  ASSERT_EQ(atlas.channels, 4);
  for (int cell = 0; cell < 96; ++cell) {
    const bool used = std::find(cells.begin(), cells.end(), cell) != cells.end();
    // The two limits leave a gap on purpose: with a stray level of 23, a brightest alpha of 100
    // fails whether the cell is expected to be used or not.
    if (used) {
      EXPECT_GT(CellInk(atlas, cell), 200) << "cell " << cell;
    } else {
      EXPECT_LE(CellInk(atlas, cell), stray) << "cell " << cell;
    }
  }
}

// A case with an error expects 0 cells, but may still list missing characters.
struct CharacterCase {
  const char* name;
  std::string font;  // a file; "" for the bitmap-only face
  const char* typed;
  CustomArtError error;
  int cells;  // usable cells, the first ones
  std::u32string missing;
};
DRZ_PRINT_CASE_BY_NAME(CharacterCase)

const CharacterCase kCharacterCases[] = {
    {"latin letters and digits", kLatinFont, "ABC xyz 0123", CustomArtError::NoError, 10, U""},
    {"greek and cyrillic", kLatinFont, "ΑΒΓΔЖЯϢ", CustomArtError::NoError, 7, U""},
    {"hebrew and arabic", kLatinFont, "אבג ابت", CustomArtError::NoError, 6, U""},
    {"kana and kanji", kCjkFont, "アイウ字雨", CustomArtError::NoError, 5, U""},
    {"repeats and blanks dropped", kLatinFont, "AAB\tA \u3000B\u00A0C\n", CustomArtError::NoError, 3, U""},
    {"characters the font lacks left out", kLatinFont, "Aア字B", CustomArtError::NoError, 2, U"ア字"},
    {"none of the characters in the font", kLatinFont, "アイ", CustomArtError::NoCharacterInFont, 0, U"アイ"},
    {"only blanks", kLatinFont, " \t \u3000", CustomArtError::NoCharacters, 0, U""},
    {"nothing typed", kLatinFont, "", CustomArtError::NoCharacters, 0, U""},
    {"text that is no UTF-8", kLatinFont, "caf\xE9", CustomArtError::TextNotUtf8, 0, U""},
    {"font of bitmaps only", "", "A", CustomArtError::BitmapFont, 0, U""},
    {"bytes that are no font", FontPath("no/such/font.ttf"), "A", CustomArtError::FontUnreadable, 0, U""},
};

class CharacterArt : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterArt, FillsTheFirstCellsWithTheCharactersTheFontDraws) {
  const CharacterCase& c = GetParam();
  // The bitmap-only face is built in memory, hence the empty name in its row.
  const CustomGlyphArt art = BuildCharacterArt(c.typed, c.font.empty() ? BitmapOnlyFont() : FileBytes(c.font), 0);
  EXPECT_EQ(art.error, c.error) << CustomArtErrorText(art.error);
  EXPECT_EQ(art.Usable(), c.error == CustomArtError::NoError);
  EXPECT_EQ(art.missing, c.missing);
  EXPECT_EQ(art.usableCells, FirstCells(c.cells));
  // Without usable art there must be a text to show the user and no mesh left over. The missing
  // characters are compared before this return, since a font with none of the characters has to
  // name them all.
  if (!art.Usable()) {
    EXPECT_STRNE(CustomArtErrorText(art.error), "");
    EXPECT_TRUE(art.meshes.empty());
    return;
  }
  ExpectInkExactlyIn(art.atlas, art.usableCells);
  EXPECT_EQ(art.meshes.size(), static_cast<std::size_t>(c.cells));
}

INSTANTIATE_TEST_SUITE_P(Fonts, CharacterArt, ::testing::ValuesIn(kCharacterCases), CaseName<CharacterCase>);

// Typing too much is no error: the surplus is dropped and the art stays usable.
TEST(CharacterArt, TakesNoMoreCharactersThanTheAtlasHasCells) {
  // The digits and Latin letters take 62 cells and the Cyrillic capitals 32, which leaves two for
  // "а" and "б". The last 12 letters, from "в" on, get none. Cyrillic letters that look like Latin
  // ones are characters of their own and don't count as repeats.
  const std::string typed =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
      "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмн";  // 108 characters
  const CustomGlyphArt art = BuildCharacterArt(typed, FileBytes(kLatinFont), 0);
  ASSERT_TRUE(art.Usable());
  EXPECT_EQ(art.usableCells, FirstCells(96));
  EXPECT_EQ(art.meshes.size(), 96u);
  ExpectInkExactlyIn(art.atlas, art.usableCells);
}

// Both texts hold the same two letters, so only the order can make a difference.
TEST(CharacterArt, CellsFollowTheOrderTyped) {
  const CustomGlyphArt ab = BuildCharacterArt("AB", FileBytes(kLatinFont), 0);
  const CustomGlyphArt ba = BuildCharacterArt("BA", FileBytes(kLatinFont), 0);
  ASSERT_TRUE(ab.Usable() && ba.Usable());
  ASSERT_EQ(ab.meshes.size(), 2u);
  ASSERT_EQ(ba.meshes.size(), 2u);
  // Each glyph is centred on its own, so a character's mesh is the same
  // whichever cell it has.
  for (std::size_t i = 0; i < 2; ++i) {
    const MeshData& one = ab.meshes[i];
    // The index 1 - i pairs the same letter in both sets: "A" is mesh 0 of "AB" and mesh 1 of
    // "BA".
    const MeshData& other = ba.meshes[1 - i];
    // Equal sizes are required before the loop indexes both lists. The positions are then compared
    // exactly, without a tolerance, because the cell must have no influence on them at all.
    ASSERT_EQ(one.vertices.size(), other.vertices.size());
    for (std::size_t v = 0; v < one.vertices.size(); ++v)
      for (int k = 0; k < 3; ++k) EXPECT_EQ(one.vertices[v].position[k], other.vertices[v].position[k]);
  }
  // Without this, the comparison above would also pass if every character got the same mesh.
  EXPECT_NE(ab.meshes[0].vertices.size(), ab.meshes[1].vertices.size());  // "A" and "B" differ
}

// The 3D glyphs have the built-in sets' form: the glyph depth from front cap
// to back cap, centred on the origin, no taller than the glyph cell, with
// unit normals, the caps facing straight forward and back.
TEST(CharacterArt, MeshesAreCentredClosedSolidsOfTheGlyphDepth) {
  // A Latin letter, a dense kanji and a digit with a hole give quite different outlines to the
  // same checks.
  const CustomGlyphArt art = BuildCharacterArt("A字0", FileBytes(kCjkFont), 0);
  ASSERT_TRUE(art.Usable());
  ASSERT_EQ(art.meshes.size(), 3u);
  for (const MeshData& mesh : art.meshes) {
    SCOPED_TRACE(mesh.name);
    ASSERT_FALSE(mesh.indices.empty());
    // Three indices make a triangle, so a remainder would mean a broken one at the end.
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    const MeshBounds b = BoundsOf(mesh);
    EXPECT_NEAR(b.max[2] - b.min[2], kGlyphDepth, 1e-4f);
    // The sum of both ends is twice the centre, so this allows the centre to be 0.0005 off the
    // origin.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(b.min[k] + b.max[k], 0.0f, 1e-3f) << "axis " << k;
    EXPECT_LE(b.max[1] - b.min[1], kGlyphCellUnits);
    // The lower limit catches a glyph that is scaled far too small, which the upper limit alone
    // would let through.
    EXPECT_GT(b.max[1] - b.min[1], kGlyphCellUnits / 4);
    // Cap vertices are told from those of the sides by a normal whose z is exactly 1 or -1, so the
    // caps need exact normals and not merely close ones.
    int front = 0, back = 0;
    for (const MeshVertex& v : mesh.vertices) {
      EXPECT_NEAR(std::hypot(v.normal[0], v.normal[1], v.normal[2]), 1.0f, 1e-4f);
      if (v.normal[2] == 1.0f) ++front;
      if (v.normal[2] == -1.0f) ++back;
    }
    EXPECT_GT(front, 0);
    // The back cap repeats the outline of the front cap, so the counts match; a missing or partial
    // back cap would show here.
    EXPECT_EQ(front, back);
  }
  // Names count from 1 with two digits, so the mesh at index 2 is "Mesh03".
  EXPECT_EQ(art.meshes[0].name, "Mesh01");
  EXPECT_EQ(art.meshes[2].name, "Mesh03");
}

// Pictures: 12 x 8 cells of 10 x 12 pixels, some of them with a glyph.
const std::vector<int> kInkedCells = {0, 5, 13, 47, 95};

// The picture is a function, not bytes, so that it's written only when its own case runs and not
// while the table is being built.
struct PictureCase {
  const char* name;
  std::function<Bytes()> file;
  CustomArtError error;
};
DRZ_PRINT_CASE_BY_NAME(PictureCase)

const PictureCase kPictureCases[] = {
    {"bmp", [] { return WriteBmp(GlyphSheet(120, 96, kInkedCells, false), BmpForm::Bits24); }, CustomArtError::NoError},
    {"bmp 1 bit", [] { return WriteBmp(GlyphSheet(120, 96, kInkedCells, false), BmpForm::Bits1); },
     CustomArtError::NoError},
    {"tga", [] { return WriteTga(GlyphSheet(120, 96, kInkedCells, false), TgaForm::True24Rle); },
     CustomArtError::NoError},
    {"tga alpha", [] { return WriteTga(GlyphSheet(120, 96, kInkedCells, true), TgaForm::True32); },
     CustomArtError::NoError},
    {"pcx", [] { return WritePcx(GlyphSheet(120, 96, kInkedCells, false), PcxForm::Planes24); },
     CustomArtError::NoError},
    {"psd", [] { return WritePsd(GlyphSheet(120, 96, kInkedCells, false), PsdForm::RgbRle); }, CustomArtError::NoError},
    {"psd alpha", [] { return WritePsd(GlyphSheet(120, 96, kInkedCells, true), PsdForm::RgbaRle); },
     CustomArtError::NoError},
    {"png", [] { return WritePng(GlyphSheet(120, 96, kInkedCells, false)); }, CustomArtError::NoError},
    {"png alpha", [] { return WritePng(GlyphSheet(120, 96, kInkedCells, true)); }, CustomArtError::NoError},
    {"jpeg", [] { return WriteJpeg(GlyphSheet(240, 192, kInkedCells, false)); }, CustomArtError::NoError},
    {"large sheet", [] { return WritePng(GlyphSheet(1200, 800, kInkedCells, false)); }, CustomArtError::NoError},
    {"cells of fractional pixels", [] { return WritePng(GlyphSheet(100, 70, kInkedCells, false)); },
     CustomArtError::NoError},
    {"smallest cells", [] { return WritePng(GlyphSheet(48, 32, kInkedCells, false)); }, CustomArtError::NoError},
    {"cells too narrow", [] { return WritePng(GlyphSheet(47, 96, kInkedCells, false)); },
     CustomArtError::PictureTooSmall},
    {"cells too low", [] { return WritePng(GlyphSheet(120, 31, kInkedCells, false)); },
     CustomArtError::PictureTooSmall},
    {"nothing drawn",
     [] {
       // The sheet only lends its size here; each pixel is overwritten. Every fourth byte is the
       // alpha, set to opaque, and the colours get the faint level 8. Neither an opaque alpha nor
       // a nearly black colour may count as a glyph.
       DecodedPicture black = GlyphSheet(120, 96, kInkedCells, false);
       for (std::size_t i = 0; i < black.bgra.size(); ++i) black.bgra[i] = i % 4 == 3 ? 0xFF : 0x08;
       return WritePng(black);
     },
     CustomArtError::PictureEmpty},
    {"png cut short",
     [] {
       // The first half still begins like a PNG, so the failure has to be noticed while the
       // picture is being read, and half a picture must not pass as art.
       Bytes bytes = WritePng(GlyphSheet(120, 96, kInkedCells, false));
       bytes.resize(bytes.size() / 2);
       return bytes;
     },
     CustomArtError::PictureUnreadable},
    {"text file", [] { return TextBytes("these are no pixels"); }, CustomArtError::PictureUnreadable},
    {"no bytes", [] { return Bytes{}; }, CustomArtError::PictureUnreadable},
};

class PictureArt : public ::testing::TestWithParam<PictureCase> {};

// A cell needs at least 4 pixels each way: 48 / 12 and 32 / 8 are just enough, while 47 / 12 and
// 31 / 8 fall short. Whole pixels aren't needed, as a sheet of 100 x 70 has cells of 8.33 x 8.75.
TEST_P(PictureArt, UsesExactlyTheCellsThatShowAGlyph) {
  // The bytes stay in a local variable because the builder gets only a pointer and a length.
  const Bytes file = GetParam().file();
  const CustomGlyphArt art = BuildPictureArt(file.data(), file.size());
  EXPECT_EQ(art.error, GetParam().error) << CustomArtErrorText(art.error);
  // Unlike typed characters, pictures yield no 3D meshes even when they are usable, and there are
  // no characters that could be missing.
  EXPECT_TRUE(art.meshes.empty());
  EXPECT_TRUE(art.missing.empty());
  if (!art.Usable()) {
    EXPECT_STRNE(CustomArtErrorText(art.error), "");
    EXPECT_TRUE(art.usableCells.empty());
    return;
  }
  // The order counts too. The inked cells include the first, the last and the end of a row (47 = 3
  // * 12 + 11), and they aren't symmetrical: a picture read upside down would put cell 5 at 7 * 12
  // + 5 = 89.
  EXPECT_EQ(art.usableCells, kInkedCells);
  // The same limit serves all forms, though only the lossy JPEG needs it.
  ExpectInkExactlyIn(art.atlas, kInkedCells, 23);  // below the level at which a cell shows
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureArt, ::testing::ValuesIn(kPictureCases), CaseName<PictureCase>);

}  // namespace

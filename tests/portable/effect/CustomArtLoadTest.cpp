// The custom character set's art as a run loads it: built from what the
// platform's source finds, or, when it finds nothing usable, the Matrix1 art
// in its place with the reason kept for the front end to tell.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "effect/RainRun.h"
#include "portable/glyphs/TestFonts.h"
#include "support/CaseName.h"
#include "support/FakeClock.h"
#include "support/GlyphSheet.h"
#include "support/LinkedArt.h"
#include "support/PictureWriters.h"

namespace {

// The two counts differ, so the number of meshes tells which built-in art was loaded.
constexpr std::uint32_t kMatrixMeshes = 32;   // the meshes of the Matrix1 art
constexpr std::uint32_t kMatrix2Meshes = 38;  // and of the Matrix2 art

// A source that finds the test's font and picture bytes, and counts the
// searches.
class FakeGlyphSource : public CustomGlyphSource {
 public:
  // Counts the search before looking at the result, so a failed one counts too. Cases that expect
  // 0 thereby prove that the run never asked for a font.
  bool FaceBytes(const EffectOptions&, std::vector<std::uint8_t>& bytes, int& faceIndex) const override {
    ++fontSearches;
    if (font.empty()) return false;
    bytes = font;
    faceIndex = 0;
    return true;
  }
  bool PictureBytes(const EffectOptions&, std::vector<std::uint8_t>& bytes) const override {
    if (picture.empty()) return false;
    bytes = picture;
    return true;
  }

  std::vector<std::uint8_t> font;     // empty: no font found
  std::vector<std::uint8_t> picture;  // empty: no picture found
  // Mutable because the interface's search methods are const.
  mutable int fontSearches = 0;
};

// A glyph sheet with blocks in cells 2 and 30.
std::vector<std::uint8_t> TwoCellSheet() { return WritePng(GlyphSheet(120, 96, {2, 30})); }

// One way of choosing the custom art and what the run must then hold. The function fills in both
// the options and what the source will find, so a case can offer a font that the run is expected
// not to ask for.
struct LoadCase {
  const char* name;
  std::function<void(EffectOptions&, FakeGlyphSource&)> choose;
  CustomArtError error;
  std::vector<std::int32_t> cells;  // empty: the Matrix1 art, any cell
  std::uint32_t meshes;
  std::u32string missing;
  int fontSearches;
};
DRZ_PRINT_CASE_BY_NAME(LoadCase)

void Characters(EffectOptions& o, const char* typed) {
  o.customSource = CustomFromCharacters;
  std::snprintf(o.customCharacters, sizeof o.customCharacters, "%s", typed);
}

// Where the error is set, the expected cells are empty and the meshes are those of Matrix1. Where
// custom characters load, there is one mesh for each cell; art from a picture has cells but no
// meshes.
const LoadCase kLoadCases[] = {
    {"characters in an installed font",
     [](EffectOptions& o, FakeGlyphSource& s) {
       // The alef is given as its two UTF-8 bytes. The font has all three characters, so they fill
       // cells 0 to 2 and none is missing.
       Characters(o, "AB\xD7\x90");  // "AB" and Hebrew alef
       s.font = FileBytes(kLatinFont);
     },
     CustomArtError::NoError,
     {0, 1, 2},
     3,
     U"",
     1},
    {"characters the font partly lacks",
     [](EffectOptions& o, FakeGlyphSource& s) {
       // The literal is split before "B" because B is a hexadecimal digit and would otherwise be
       // read as part of the escape \xA2. The katakana is not in the font and takes no cell: "A"
       // and "B" get cells 0 and 1.
       Characters(o,
                  "A\xE3\x82\xA2"
                  "B");  // "A", katakana a, "B"
       s.font = FileBytes(kLatinFont);
     },
     CustomArtError::NoError,
     {0, 1},
     2,
     U"ア",
     1},
    {"font not installed",
     [](EffectOptions& o, FakeGlyphSource&) { Characters(o, "AB"); },
     CustomArtError::FontNotFound,
     {},
     kMatrixMeshes,
     U"",
     1},
    {"font of bitmaps only",
     [](EffectOptions& o, FakeGlyphSource& s) {
       Characters(o, "A");
       s.font = BitmapOnlyFont();
     },
     CustomArtError::BitmapFont,
     {},
     kMatrixMeshes,
     U"",
     1},
    {"no characters, no font looked for",
     [](EffectOptions& o, FakeGlyphSource& s) {
       // Blanks don't count as characters. A usable font is on offer, yet the search count must
       // stay 0, since there is nothing to draw with it.
       Characters(o, "  ");
       s.font = FileBytes(kLatinFont);
     },
     CustomArtError::NoCharacters,
     {},
     kMatrixMeshes,
     U"",
     0},
    {"picture of glyph cells",
     [](EffectOptions& o, FakeGlyphSource& s) {
       o.customSource = CustomFromPicture;
       std::snprintf(o.customPicture, sizeof o.customPicture, "%s", "sheet.png");
       s.picture = TwoCellSheet();
     },
     CustomArtError::NoError,
     {2, 30},
     0,
     U"",
     0},
    {"picture gone",
     [](EffectOptions& o, FakeGlyphSource&) {
       o.customSource = CustomFromPicture;
       std::snprintf(o.customPicture, sizeof o.customPicture, "%s", "gone.png");
     },
     CustomArtError::PictureNotFound,
     {},
     kMatrixMeshes,
     U"",
     0},
    {"no picture chosen",
     [](EffectOptions& o, FakeGlyphSource& s) {
       o.customSource = CustomFromPicture;
       // The picture's bytes are there but no name is set in the options, and that alone must give
       // PictureNotFound.
       s.picture = TwoCellSheet();
     },
     CustomArtError::PictureNotFound,
     {},
     kMatrixMeshes,
     U"",
     0},
    {"another character set, no source asked",
     [](EffectOptions& o, FakeGlyphSource& s) {
       // Replaces the custom set that the test chose beforehand. The typed characters and the font
       // must then have no effect: no error, no custom cells, no search, and the meshes of
       // Matrix2.
       o.characterSet = CharsetMatrix2;
       Characters(o, "AB");
       s.font = FileBytes(kLatinFont);
     },
     CustomArtError::NoError,
     {},
     kMatrix2Meshes,
     U"",
     0},
    {"broken picture",
     [](EffectOptions& o, FakeGlyphSource& s) {
       o.customSource = CustomFromPicture;
       std::snprintf(o.customPicture, sizeof o.customPicture, "%s", "broken.png");
       s.picture = TwoCellSheet();
       // The first 40 bytes keep the PNG signature and header (8 + 25 bytes) but no pixel data, so
       // the file is recognisable and still can't be decoded.
       s.picture.resize(40);
     },
     CustomArtError::PictureUnreadable,
     {},
     kMatrixMeshes,
     U"",
     0},
};

class CustomArtLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(CustomArtLoad, ShowsTheCustomArtOrTheMatrix1ArtAndSaysWhy) {
  const LoadCase& c = GetParam();
  EffectOptions options;
  // Has to come before the case's own choices, or it would overwrite the set that one of them
  // picks.
  options.characterSet = CharsetCustom;  // unless the case chooses another
  FakeGlyphSource source;
  c.choose(options, source);
  // The objects handed to the run are declared before it and so outlive it, as locals are
  // destroyed in reverse order.
  const ColorVectors colors{};
  const FakeClock clock;
  const LinkedArt art;
  const Utf8OnlyMessageSystem messages;
  RainRun run(options, colors, clock, art.Source(), source, messages);
  // Loading succeeds even when the custom art can't be built, because the Matrix1 art takes its
  // place; the reason is read separately through CustomError. The checks after this need loaded
  // assets, hence the assertion that stops the test.
  ASSERT_EQ(run.LoadArt(), S_OK);
  EXPECT_EQ(run.CustomError(), c.error) << CustomArtErrorText(run.CustomError());
  EXPECT_EQ(run.MissingCharacters(), c.missing);
  EXPECT_EQ(run.Assets().CustomCells(), c.cells);
  EXPECT_EQ(run.Assets().glyphMeshes.Count(), c.meshes);
  // Holds for the custom art and for the built-in art alike.
  EXPECT_EQ(run.Assets().glyphAtlas.Width(), 512);
  EXPECT_EQ(source.fontSearches, c.fontSearches);
}

INSTANTIATE_TEST_SUITE_P(Sources, CustomArtLoad, ::testing::ValuesIn(kLoadCases), CaseName<LoadCase>);

}  // namespace

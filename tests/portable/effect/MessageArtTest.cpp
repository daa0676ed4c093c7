// The art of the intro message's lines: letters of the built-in font from
// its atlas, others from the first system face that has them (each face
// read once), drawn into extra atlases of 96 cells; one blank for each
// character no face has. The faces are Debian's, handed out by a test
// system in a fixed order.
#include "effect/MessageArt.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/FontAtlasTable.h"
#include "portable/glyphs/TestFonts.h"
#include "support/CaseName.h"

// Glyphs as {atlas, cell} in failure messages.
void PrintTo(const MessageGlyph& g, std::ostream* os) { *os << "{" << g.atlas << ", " << g.cell << "}"; }

namespace {

// Offers every character the faces in order: one that is no font, then
// the Latin face, then the CJK face; counts the reads of each.
class TestSystem : public Utf8OnlyMessageSystem {
 public:
  std::vector<std::string> FacesFor(char32_t) const override { return {"broken", "latin", "cjk"}; }
  bool FaceBytes(const std::string& name, std::vector<std::uint8_t>& bytes, int& faceIndex) const override {
    ++reads[name];
    faceIndex = 0;
    if (name == "broken") bytes = TextBytes("no font at all");
    if (name == "latin") bytes = FileBytes(kLatinFont);
    if (name == "cjk") bytes = FileBytes(kCjkFont);
    return true;
  }
  mutable std::map<std::string, int> reads;
};

constexpr MessageGlyph kBlank = {kBuiltInMessageAtlas, kBlankCell};
MessageGlyph BuiltIn(char c) { return {kBuiltInMessageAtlas, FontCellOfCharacter(static_cast<unsigned char>(c))}; }
MessageGlyph Extra(std::int32_t atlas, std::int32_t cell) { return {atlas, cell}; }

struct ArtCase {
  const char* name;
  std::string line1, line2;
  std::vector<MessageGlyph> glyphs1, glyphs2;
  std::size_t atlases;
};
DRZ_PRINT_CASE_BY_NAME(ArtCase)

const ArtCase kArtCases[] = {
    {"ASCII from the built-in font alone", "Let it", "rain", {BuiltIn('L'), BuiltIn('e'), BuiltIn('t'),
     BuiltIn(' '), BuiltIn('i'), BuiltIn('t')}, {BuiltIn('r'), BuiltIn('a'), BuiltIn('i'), BuiltIn('n')}, 0},
    {"accented letter from a system face", "Caf\xC3\xA9", "", {BuiltIn('C'), BuiltIn('a'), BuiltIn('f'),
     Extra(0, 0)}, {}, 1},
    {"a letter twice, one cell", "\xC3\xA9", "\xC3\xA9t\xC3\xA9", {Extra(0, 0)}, {Extra(0, 0), BuiltIn('t'),
     Extra(0, 0)}, 1},
    {"Russian and Japanese in their order", "\xD0\x96\xE6\x97\xA5", "", {Extra(0, 0), Extra(0, 1)}, {}, 1},
    {"character no face has is one blank", "a\xF4\x8F\xBF\xBD" "b", "", {BuiltIn('a'), kBlank, BuiltIn('b')}, {}, 0},
    {"control character is a blank", "a\tb", "", {BuiltIn('a'), kBlank, BuiltIn('b')}, {}, 0},
    {"backquote, which the built-in font lacks", "`", "", {Extra(0, 0)}, {}, 1},
    {"broken byte draws one replacement character", "a\x80", "", {BuiltIn('a'), Extra(0, 0)}, {}, 1},
};

class MessageArtLines : public ::testing::TestWithParam<ArtCase> {};


TEST_P(MessageArtLines, DrawEachCharacterFromTheFirstFontThatHasIt) {
  const ArtCase& c = GetParam();
  const TestSystem system;
  const MessageArt art = BuildMessageArt(c.line1, c.line2, system);
  EXPECT_EQ(art.lines[0], c.glyphs1);
  EXPECT_EQ(art.lines[1], c.glyphs2);
  EXPECT_EQ(art.atlases.size(), c.atlases);
}
INSTANTIATE_TEST_SUITE_P(Lines, MessageArtLines, ::testing::ValuesIn(kArtCases), CaseName<ArtCase>);

// Whether any pixel of an atlas cell is lit.
bool CellHasInk(const Image& atlas, int cell) {
  const int w = atlas.width / kFontAtlasColumns, h = atlas.height / kFontAtlasRows;
  const int left = (cell % kFontAtlasColumns) * w, top = (cell / kFontAtlasColumns) * h;
  for (int y = top; y < top + h; ++y) {
    for (int x = left; x < left + w; ++x) {
      if (atlas.At(x, y)[3] != 0) return true;
    }
  }
  return false;
}

TEST(MessageArt, DrawsTheExtraLettersIntoTheirCellsOnly) {
  const TestSystem system;
  const MessageArt art = BuildMessageArt("\xC3\xA9\xE6\x97\xA5", "", system);
  ASSERT_EQ(art.atlases.size(), 1u);
  const Image& atlas = art.atlases[0];
  EXPECT_EQ(atlas.width, 512);
  EXPECT_EQ(atlas.height, 512);
  EXPECT_EQ(atlas.channels, 4);
  EXPECT_TRUE(CellHasInk(atlas, 0));
  EXPECT_TRUE(CellHasInk(atlas, 1));
  for (int cell = 2; cell < kFontAtlasCells; ++cell) EXPECT_FALSE(CellHasInk(atlas, cell)) << cell;
}

TEST(MessageArt, ReadsEachFaceOnceHoweverManyLettersItDraws) {
  const TestSystem system;
  BuildMessageArt("\xC3\xA9\xE6\x97\xA5\xC3\xBC", "\xE6\x9C\xAC\xD0\x96", system);
  EXPECT_EQ(system.reads["broken"], 1);
  EXPECT_EQ(system.reads["latin"], 1);
  EXPECT_EQ(system.reads["cjk"], 1);
}

TEST(MessageArt, AsksNoFontForALineOfBuiltInLetters) {
  const TestSystem system;
  BuildMessageArt("Let it rain", "falling glyphs", system);
  EXPECT_TRUE(system.reads.empty());
}

// The UTF-8 form of a character below U+0800.
std::string TwoByteForm(char32_t c) {
  return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

// More letters than one atlas holds go on into a second one.
TEST(MessageArt, StartsAnotherAtlasAfter96Letters) {
  std::string line;
  for (char32_t c = 0x410; c < 0x410 + kFontAtlasCells; ++c) line += TwoByteForm(c);  // Cyrillic
  const TestSystem system;
  const MessageArt art = BuildMessageArt(line, "", system);
  ASSERT_EQ(art.lines[0].size(), 96u);
  EXPECT_EQ(art.lines[0].back(), Extra(0, 95));
  EXPECT_EQ(art.atlases.size(), 1u);
  const MessageArt more = BuildMessageArt(line, TwoByteForm(U'Ω'), system);
  EXPECT_EQ(more.atlases.size(), 2u);
  EXPECT_EQ(more.lines[1], std::vector<MessageGlyph>{Extra(1, 0)});
}

}  // namespace

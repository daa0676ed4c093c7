// The Windows side of the intro message: a stored line reads in the ANSI
// code page (Windows-1252 in the test bed), and for letters of several
// scripts GDI finds a face whose own bytes, read with GetFontData, hold
// the letter. Under Wine these are the host's fonts (DejaVu Sans, Sawarabi
// Gothic), found by the character set GDI lists them under.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "assets/glyphs/FontFace.h"
#include "effect/GdiMessageSystem.h"
#include "support/CaseName.h"

namespace {

struct ReadCase {
  const char* name;
  std::string stored;
  std::u32string characters;
};
DRZ_PRINT_CASE_BY_NAME(ReadCase)

const ReadCase kReadCases[] = {
    {"accented letters", "Caf\xE9 na\xEFve", U"Café naïve"},
    {"euro sign and quotes of the code page", "\x80 \x93q\x94", U"€ “q”"},
    {"ASCII", "rain", U"rain"},
    {"empty", "", U""},
};

class GdiMessageRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(GdiMessageRead, ReadsTheStoredBytesInTheAnsiCodePage) {
  ASSERT_EQ(GetACP(), 1252u);
  EXPECT_EQ(GdiMessageSystem().Characters(GetParam().stored), GetParam().characters);
}
INSTANTIATE_TEST_SUITE_P(Lines, GdiMessageRead, ::testing::ValuesIn(kReadCases), CaseName<ReadCase>);

struct FaceCase {
  const char* name;
  char32_t character;
};
DRZ_PRINT_CASE_BY_NAME(FaceCase)

const FaceCase kFaceCases[] = {
    {"Latin", U'é'}, {"Cyrillic", U'Ж'}, {"Greek", U'Ω'}, {"Hebrew", U'א'}, {"kana", U'ア'}, {"kanji", U'語'},
};

class GdiMessageFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(GdiMessageFaces, FindAFaceWhoseBytesHoldTheLetter) {
  const GdiMessageSystem system;
  const char32_t c = GetParam().character;
  bool found = false;
  for (const std::string& name : system.FacesFor(c)) {
    std::vector<std::uint8_t> bytes;
    int faceIndex = -1;
    if (!system.FaceBytes(name, bytes, faceIndex)) continue;
    const FontFace face(std::move(bytes), faceIndex);
    if (face.IsScalable() && face.HasGlyph(c)) {
      found = true;
      break;
    }
  }
  EXPECT_TRUE(found);
}
INSTANTIATE_TEST_SUITE_P(Scripts, GdiMessageFaces, ::testing::ValuesIn(kFaceCases), CaseName<FaceCase>);

TEST(GdiMessageSystem, GivesNoBytesForAFaceThatIsNotInstalled) {
  std::vector<std::uint8_t> bytes;
  int faceIndex = 0;
  EXPECT_FALSE(GdiMessageSystem().FaceBytes("No Such Face Drizzlet", bytes, faceIndex));
  EXPECT_FALSE(GdiMessageSystem().FaceBytes("", bytes, faceIndex));
}

}  // namespace

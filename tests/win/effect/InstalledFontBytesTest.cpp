// The bytes of an installed face as the Windows programs read them for the
// custom character set: the face of that name and style or nothing, never a
// face the system would draw in its place.
#include "effect/InstalledFontBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "assets/glyphs/CustomGlyphArt.h"
#include "support/CaseName.h"

namespace {

// Found through the system's font list under Wine, as on Windows.
constexpr const char* kInstalledFace = "DejaVu Sans";

EffectOptions FaceOptions(const char* face, std::int32_t weight, std::int32_t italic) {
  EffectOptions options;
  std::strncpy(options.customFontFace, face, sizeof options.customFontFace - 1);
  options.customFontWeight = weight;
  options.customFontItalic = italic;
  return options;
}

bool IsFontFile(const std::vector<std::uint8_t>& bytes) {
  static const std::uint8_t kTrueType[] = {0, 1, 0, 0};
  return bytes.size() > 12 && (std::memcmp(bytes.data(), kTrueType, 4) == 0 || std::memcmp(bytes.data(), "OTTO", 4) == 0 ||
                               std::memcmp(bytes.data(), "ttcf", 4) == 0);
}

struct FaceCase {
  const char* name;
  const char* face;
  std::int32_t weight;
  std::int32_t italic;
  bool found;
};
DRZ_PRINT_CASE_BY_NAME(FaceCase)

class InstalledFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(InstalledFace, GivesItsFileOrNothing) {
  const FaceCase& c = GetParam();
  std::vector<std::uint8_t> bytes;
  int faceIndex = -1;
  ASSERT_EQ(InstalledFontBytes(FaceOptions(c.face, c.weight, c.italic), bytes, faceIndex), c.found);
  if (!c.found) return;
  EXPECT_TRUE(IsFontFile(bytes));
  EXPECT_GE(faceIndex, 0);
  // The bytes are a font the glyph builder draws the characters with.
  const CustomGlyphArt art = BuildCharacterArt("AB9", bytes, faceIndex);
  EXPECT_TRUE(art.Usable()) << CustomArtErrorText(art.error);
  EXPECT_EQ(art.usableCells.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledFace,
    ::testing::Values(FaceCase{"regular_weight_asked_as_zero", kInstalledFace, 0, 0, true},
                      FaceCase{"bold_italic", kInstalledFace, 700, 1, true},
                      FaceCase{"name_in_other_case", "dejavu sans", 400, 0, true},
                      FaceCase{"face_removed_since_it_was_chosen", "Drizzlet Removed Face", 400, 0, false},
                      FaceCase{"no_face_chosen", "", 0, 0, false},
                      FaceCase{"name_longer_than_any_face", "A Face Name Longer Than Thirty-One Units", 0, 0, false},
                      FaceCase{"name_not_valid_text", "Deja\xff Sans", 0, 0, false}),
    CaseName<FaceCase>);

TEST(InstalledFaceStyles, AreTheFilesOfTheirOwnFaces) {
  std::vector<std::uint8_t> regular, bold;
  int index = 0;
  ASSERT_TRUE(InstalledFontBytes(FaceOptions(kInstalledFace, 400, 0), regular, index));
  ASSERT_TRUE(InstalledFontBytes(FaceOptions(kInstalledFace, 700, 0), bold, index));
  EXPECT_NE(regular, bold);
}

}  // namespace

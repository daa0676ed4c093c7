/*
 * Lays out lines of text as one quad per character and checks the mesh that results. Each quad is
 * one unit wide and high, the flags shift the whole line against x, and the texture corners come
 * from the shared atlas table.
 */
#include "assets/FontText.h"

#include <gtest/gtest.h>

#include "assets/FontAtlasTable.h"
#include "assets/PrimitiveKind.h"

namespace {

struct AlignCase {
  const char* name;
  float x;
  std::uint32_t flags;
  float left;
};

// Six characters are 6 units wide: right alignment moves the line left by 6, centring by 3. With
// both bits the shifts add up: 50 - 3 - 6 = 41.
TEST(FontText, SixCharacterLineAlignment) {
  const AlignCase cases[] = {
      {"left at 1", 1.0f, 0, 1.0f},
      {"right at 99", 99.0f, kFontAlignRight, 93.0f},
      {"centred at 50", 50.0f, kFontAlignCentre, 47.0f},
      {"both bits", 50.0f, kFontAlignCentre | kFontAlignRight, 41.0f},
  };
  for (const AlignCase& c : cases) {
    Mesh mesh;
    ASSERT_EQ(LayoutFontText(mesh, c.x, 48.0f, c.flags, "12 fps", 6), S_OK) << c.name;
    EXPECT_FLOAT_EQ(mesh.positions[0], c.left) << c.name;                       // first corner x
    // Three floats per corner and four corners per quad: quad 5, corner 1 starts at float 63.
    EXPECT_FLOAT_EQ(mesh.positions[(4 * 5 + 1) * 3], c.left + 6.0f) << c.name;  // last quad, lower right
    EXPECT_FLOAT_EQ(mesh.positions[1], 48.0f) << c.name;
    EXPECT_FLOAT_EQ(mesh.positions[(4 * 5 + 2) * 3 + 1], 49.0f) << c.name;
  }
}

TEST(FontText, QuadsInOrderWithTheCharactersCells) {
  Mesh mesh;
  ASSERT_EQ(LayoutFontText(mesh, 0.0f, 0.0f, 0, " `'", 3), S_OK);
  EXPECT_EQ(mesh.primitiveKind, kPrimitiveQuads);
  EXPECT_EQ(mesh.flags, kMeshPositions | kMeshTexCoords);
  // Three quads of four corners give 12 indices, and two texture coordinates per corner give 24
  // floats.
  ASSERT_EQ(mesh.indices.Length(), 12u);
  for (std::uint32_t i = 0; i < 12; ++i) EXPECT_EQ(mesh.indices[i], i);
  ASSERT_EQ(mesh.texCoords.Length(), 24u);
  const FontAtlasTable& table = SharedFontAtlasTable();
  for (std::uint32_t j = 0; j < 3; ++j) {
    const float* st = table.Entry(static_cast<unsigned char>(" `'"[j])).st;
    for (std::uint32_t k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(mesh.texCoords[8 * j + k], st[k]) << j << " " << k;
  }
  // The space takes the empty cell 0; the backquote has no cell.
  EXPECT_FLOAT_EQ(mesh.texCoords[6], 0.0f);
  // The upper left corner of the space is (0, 1), which tells its real cell from the all-zero
  // entry of the backquote.
  EXPECT_FLOAT_EQ(mesh.texCoords[7], 1.0f);
  for (std::uint32_t k = 8; k < 16; ++k) EXPECT_FLOAT_EQ(mesh.texCoords[k], 0.0f);
}

// S_FALSE counts as success for SUCCEEDED, so a caller has to compare with S_OK to know that there
// is a mesh to draw. A null text is refused even with a length of 4.
TEST(FontText, EmptyLineIsNotLaidOut) {
  Mesh mesh;
  EXPECT_EQ(LayoutFontText(mesh, 1.0f, 1.0f, 0, "", 0), S_FALSE);
  EXPECT_EQ(LayoutFontText(mesh, 1.0f, 1.0f, 0, nullptr, 4), S_FALSE);
  EXPECT_EQ(mesh.indices.Length(), 0u);
}

}  // namespace

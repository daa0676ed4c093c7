// The committed asset containers, read with the program's own readers: every
// resource has the name, record kind, size, channels, stored texture name and
// meshes the program expects, the glyph atlases keep each glyph inside its
// cell, and every mesh is a closed solid with outward normals and exact
// bounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "assets/MeshSet.h"
#include "assets/ResourceContainer.h"
#include "assets/Texture.h"
#include "support/AssetTable.h"
#include "support/CaseName.h"

// Found by argument lookup: the table's record lives in the global namespace.
DRZ_PRINT_CASE_BY_NAME(ExpectedAsset)

namespace {

// A file that cannot be opened gives an empty vector rather than an error, so the size checks of
// the callers are what notice it.
std::vector<std::uint8_t> ReadResource(const std::string& file) {
  // Binary mode keeps Windows from translating line ends inside the data.
  std::ifstream in(std::string(DRZ_RESOURCES_DIR) + "/" + file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads bytes 4 to 7 as a little-endian number: 0, 1, 0, 0 gives 256. The container must hold at
// least eight bytes. The top byte is widened to unsigned before its shift, since a value of 128 or
// more would otherwise reach the sign bit of an int.
std::uint32_t StatedSize(const std::vector<std::uint8_t>& c) {
  return static_cast<std::uint32_t>(c[4] | (c[5] << 8) | (c[6] << 16)) | (static_cast<std::uint32_t>(c[7]) << 24);
}

void ExpectStoredHeader(const std::vector<std::uint8_t>& container, std::uint32_t payloadBytes) {
  // The checks below read up to index 7, so a short container must end this helper first.
  ASSERT_GT(container.size(), 8u);
  EXPECT_EQ(container[0], 8);
  EXPECT_EQ(container[1], 1);
  EXPECT_EQ(container[2], 1);
  EXPECT_EQ(container[3], 0xCC);
  EXPECT_EQ(StatedSize(container), payloadBytes);
}

// ---- textures

class EmbeddedTexture : public ::testing::TestWithParam<ExpectedAsset> {};

TEST_P(EmbeddedTexture, DecodesWithTheExpectedShape) {
  const ExpectedAsset& c = GetParam();
  const std::vector<std::uint8_t> container = ReadResource(c.file);
  ExpectStoredHeader(container, c.payloadBytes);
  Texture texture;
  ASSERT_EQ(DecodeContainer(&texture, container.data(), static_cast<std::uint32_t>(container.size())), S_OK);
  EXPECT_EQ(texture.Width(), c.width);
  EXPECT_EQ(texture.Height(), c.height);
  EXPECT_EQ(texture.Channels(), c.channels);
  EXPECT_EQ(texture.Name(), c.textureName);
  // Rows are packed without padding, so the byte count is exactly the product of the three.
  EXPECT_EQ(texture.PixelBytes(), static_cast<std::uint32_t>(c.width * c.height * c.channels));
}

INSTANTIATE_TEST_SUITE_P(All, EmbeddedTexture, ::testing::ValuesIn(ExpectedAssetsOfKind(false)),
                         CaseName<ExpectedAsset>);

// A failed load is recorded but does not stop the calling test. The callers therefore assert
// HasPixels before they touch the pixels.
void LoadTexture(const char* file, Texture& texture) {
  const std::vector<std::uint8_t> container = ReadResource(file);
  EXPECT_EQ(DecodeContainer(&texture, container.data(), static_cast<std::uint32_t>(container.size())), S_OK);
}

// Brightness of the cell's pixels: the ink sum and whether any ink lies on
// the cell's outermost pixels (where filtering would carry it into the next
// cell).
struct CellInk {
  double sum = 0.0;
  bool onEdge = false;
};

// The atlas is a grid of 12 columns and 8 rows, numbered from the top left. The texture must have
// four channels, because the ink is read from each pixel's fourth byte.
CellInk InkOfCell(const Texture& t, int cell) {
  const double cw = t.Width() / 12.0, ch = t.Height() / 8.0;
  // A cell's width need not be a whole number, so just the pixels wholly inside it count. At a
  // width of 256 a cell is 21.33 wide, and cell 1 covers columns 22 to 41.
  const int x0 = static_cast<int>(std::ceil(cw * (cell % 12))),
            x1 = static_cast<int>(std::floor(cw * (cell % 12 + 1))) - 1;
  // Cell rows count from the top; the pixels are stored bottom row first.
  const int top = static_cast<int>(ch * (cell / 12)), bottom = static_cast<int>(ch * (cell / 12 + 1)) - 1;
  CellInk ink;
  for (int row = top; row <= bottom; ++row)
    for (int x = x0; x <= x1; ++x) {
      // Row 0 at the top is the last stored row, Height - 1.
      const int y = t.Height() - 1 - row;
      const std::uint8_t a = t.Pixels()[(y * t.Width() + x) * 4 + 3];
      ink.sum += a;
      // Alpha of 8 or less on the border is tolerated here, though it still adds to the sum.
      if (a > 8 && (row == top || row == bottom || x == x0 || x == x1)) ink.onEdge = true;
    }
  return ink;
}

struct AtlasCase {
  const char* name;
  const char* file;
  int firstEmpty;   // cells from here on are blank (96: none)
  bool spaceFirst;  // cell 0 is the blank space of the text layout
};
DRZ_PRINT_CASE_BY_NAME(AtlasCase)

const AtlasCase kAtlases[] = {
    {"COURIER", "COURIER.tex", 96, true}, {"VELDRA", "VELDRA.tex", 96, true}, {"F", "F.tex", 96, true},
    {"MATRIX", "MATRIX.tex", 96, false},  {"MCODE", "MCODE.tex", 96, false},  {"INVADERS", "INVADERS.tex", 5, false},
};

class GlyphAtlas : public ::testing::TestWithParam<AtlasCase> {};

// Red, green and blue must each equal alpha, so testing alpha alone, as InkOfCell does, covers the
// brightness too.
TEST_P(GlyphAtlas, IsWhiteWithAlphaEqualToBrightness) {
  Texture t;
  LoadTexture(GetParam().file, t);
  ASSERT_TRUE(t.HasPixels());
  for (std::uint32_t i = 0; i < t.PixelBytes(); i += 4) {
    const std::uint8_t* p = t.Pixels() + i;
    ASSERT_TRUE(p[0] == p[3] && p[1] == p[3] && p[2] == p[3]) << "pixel " << i / 4;
  }
}

TEST_P(GlyphAtlas, HoldsAGlyphInsideEachUsedCell) {
  const AtlasCase& c = GetParam();
  Texture t;
  LoadTexture(c.file, t);
  ASSERT_TRUE(t.HasPixels());
  for (int cell = 0; cell < 96; ++cell) {
    const CellInk ink = InkOfCell(t, cell);
    // For INVADERS cells 0 to 4 hold glyphs and 5 to 95 are blank. With 96 as the first empty
    // cell, the first condition is never met.
    const bool blank = cell >= c.firstEmpty || (c.spaceFirst && cell == 0);
    if (blank) {
      EXPECT_EQ(ink.sum, 0.0) << "cell " << cell;
    } else {
      // As much ink as twenty fully opaque pixels, so a few stray pixels do not pass for a glyph.
      EXPECT_GT(ink.sum, 255.0 * 20) << "cell " << cell;
    }
    EXPECT_FALSE(ink.onEdge) << "cell " << cell;
  }
}

INSTANTIATE_TEST_SUITE_P(All, GlyphAtlas, ::testing::ValuesIn(kAtlases), CaseName<AtlasCase>);

TEST(MirrorBall, LoadsTheShortLastRowAsZeros) {
  Texture t;
  LoadTexture("BAR.tex", t);
  ASSERT_TRUE(t.HasPixels());
  // Twelve bytes are the last four pixels at three channels.
  for (std::uint32_t i = t.PixelBytes() - 12; i < t.PixelBytes(); ++i) EXPECT_EQ(t.Pixels()[i], 0) << i;
  // The ball's middle reflects the bright horizon behind the viewer.
  const std::uint8_t* middle = t.Pixels() + (128 * 256 + 128) * 3;
  // The three channels must average more than 150. The offset above relies on a texture 256 pixels
  // wide with three channels.
  EXPECT_GT(middle[0] + middle[1] + middle[2], 3 * 150);
}

TEST(Spark, GlowsInTheMiddleAndFadesToNothingAtTheRim) {
  Texture t;
  LoadTexture("SPARK.tex", t);
  ASSERT_TRUE(t.HasPixels());
  // The offsets hold for a texture 32 pixels wide with four channels.
  auto alpha = [&](int x, int y) { return t.Pixels()[(y * 32 + x) * 4 + 3]; };
  EXPECT_GT(alpha(16, 16), 200);
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(31, 16), 0);
  // Going right from the middle, the alpha at distances 0, 4 and 10 must strictly fall.
  EXPECT_GT(alpha(16, 16), alpha(20, 16));
  EXPECT_GT(alpha(20, 16), alpha(26, 16));
}

// ---- mesh sets

class EmbeddedMeshSet : public ::testing::TestWithParam<ExpectedAsset> {
 protected:
  // A fatal failure here keeps the test body from running, so the bodies can use the decoded set
  // without checking it again.
  void SetUp() override {
    container_ = ReadResource(GetParam().file);
    ASSERT_GT(container_.size(), 8u);
    ASSERT_EQ(DecodeContainer(&set_, container_.data(), static_cast<std::uint32_t>(container_.size())), S_OK);
  }
  std::vector<std::uint8_t> container_;
  MeshSet set_;
};

TEST_P(EmbeddedMeshSet, HoldsTheNamedMeshes) {
  ExpectStoredHeader(container_, StatedSize(container_));
  const std::vector<std::string> names = ExpectedMeshNames(GetParam().name);
  // Both counts are asserted before the loop, which indexes the set and the names together.
  ASSERT_EQ(set_.Count(), GetParam().meshCount);
  ASSERT_EQ(names.size(), GetParam().meshCount);
  for (std::uint32_t i = 0; i < set_.Count(); ++i) EXPECT_EQ(set_.MeshAt(i)->Name(), names[i]);
}

// The capacity must equal the length, so the record holds no spare room. The grow step is checked
// even for an array of length 0, such as the colours.
template <typename T>
void ExpectTight(const StoredArray<T>& a, std::uint32_t length, const char* what) {
  EXPECT_EQ(a.Length(), length) << what;
  EXPECT_EQ(a.Capacity(), length) << what;
  EXPECT_EQ(a.GrowStep(), 4u) << what;
}

// The lengths follow from the vertex and index counts. Four vertices and four triangles would give
// 12 position values, 8 texture coordinates, 12 indices and 36 corner normal values.
TEST_P(EmbeddedMeshSet, StoresTrianglesWithNormalsAndTwoCoordinateSets) {
  for (std::uint32_t m = 0; m < set_.Count(); ++m) {
    const Mesh& mesh = *set_.MeshAt(m);
    SCOPED_TRACE(mesh.Name());
    EXPECT_EQ(mesh.primitiveKind, 7u);
    EXPECT_EQ(mesh.flags, 15u);
    EXPECT_EQ(mesh.TextureName(0), "");
    EXPECT_EQ(mesh.TextureName(1), "");
    const std::uint32_t vertices = mesh.VertexCount();
    ASSERT_GT(vertices, 3u);
    ExpectTight(mesh.positions, 3 * vertices, "positions");
    ExpectTight(mesh.normals, 3 * vertices, "normals");
    ExpectTight(mesh.texCoords, 2 * vertices, "texture coordinates");
    ExpectTight(mesh.texCoords2, 2 * vertices, "second texture coordinates");
    ExpectTight(mesh.colors, 0, "colours");
    const std::uint32_t n = mesh.indices.Length();
    ASSERT_GT(n, 0u);
    EXPECT_EQ(n % 3, 0u);
    ExpectTight(mesh.indices, n, "indices");
    ExpectTight(mesh.cornerNormals, 3 * n, "corner normals");
    // The range check runs over all indices first, because the next loop uses them as subscripts
    // into the normals.
    for (std::uint32_t i = 0; i < n; ++i) ASSERT_LT(mesh.indices[i], vertices);
    // Corner normals repeat the vertex normals in index order: a corner with index 5 must hold
    // normal values 15 to 17. They are copies, so the comparison is exact.
    for (std::uint32_t i = 0; i < n; ++i)
      for (std::uint32_t k = 0; k < 3; ++k)
        ASSERT_EQ(mesh.cornerNormals[3 * i + k], mesh.normals[3 * mesh.indices[i] + k]);
  }
}

TEST_P(EmbeddedMeshSet, HasExactBoundsAndASensibleSize) {
  for (std::uint32_t m = 0; m < set_.Count(); ++m) {
    const Mesh& mesh = *set_.MeshAt(m);
    SCOPED_TRACE(mesh.Name());
    // The starting values lie far outside any sensible coordinate, so the first vertex replaces
    // them.
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (std::uint32_t v = 0; v < mesh.VertexCount(); ++v)
      for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], mesh.positions[3 * v + static_cast<std::uint32_t>(k)]);
        hi[k] = std::max(hi[k], mesh.positions[3 * v + static_cast<std::uint32_t>(k)]);
      }
    for (int k = 0; k < 3; ++k) {
      // Minimum and maximum pick stored values without arithmetic, so exact equality is fair here.
      EXPECT_EQ(mesh.boundsMin[k], lo[k]);
      EXPECT_EQ(mesh.boundsMax[k], hi[k]);
      EXPECT_NEAR(lo[k] + hi[k], 0.0f, 1e-3f);  // centred
      EXPECT_LE(hi[k] - lo[k], 11.0f);
    }
    float extra = 0.0f;
    // The field's bytes are taken as a float; copying them avoids a numeric conversion.
    std::memcpy(&extra, &mesh.extraValue, sizeof extra);
    EXPECT_GT(extra, 0.0f);
    // Depth is left out, so a glyph must be large in width or in height.
    if (HoldsGlyphMeshes(GetParam())) EXPECT_GT(std::max(hi[0] - lo[0], hi[1] - lo[1]), 3.0f);
  }
}

// Every edge of a closed solid is walked once in each direction by the
// triangles beside it, and each triangle turns counter-clockwise around the
// normals of its corners, seen from outside.
TEST_P(EmbeddedMeshSet, MeshesAreClosedWithOutwardNormals) {
  for (std::uint32_t m = 0; m < set_.Count(); ++m) {
    const Mesh& mesh = *set_.MeshAt(m);
    SCOPED_TRACE(mesh.Name());
    using Key = std::tuple<float, float, float>;
    // Corners are compared by position, not by index. Two triangles that meet at a sharp edge may
    // use separate vertices with different normals, and their edge would look open if indices were
    // compared.
    auto at = [&](std::uint32_t index) {
      const std::uint32_t v = mesh.indices[index];
      return Key{mesh.positions[3 * v], mesh.positions[3 * v + 1], mesh.positions[3 * v + 2]};
    };
    std::map<std::pair<Key, Key>, int> edges;
    int inward = 0;
    for (std::uint32_t t = 0; t < mesh.indices.Length(); t += 3) {
      const Key a = at(t), b = at(t + 1), c = at(t + 2);
      ++edges[{a, b}];
      ++edges[{b, c}];
      ++edges[{c, a}];
      const float ux = std::get<0>(b) - std::get<0>(a), uy = std::get<1>(b) - std::get<1>(a),
                  uz = std::get<2>(b) - std::get<2>(a);
      const float vx = std::get<0>(c) - std::get<0>(a), vy = std::get<1>(c) - std::get<1>(a),
                  vz = std::get<2>(c) - std::get<2>(a);
      // The cross product of two sides points to where the triangle's corners turn
      // counter-clockwise. For (0,0,0), (1,0,0), (0,1,0) it is (0,0,1), and with three corner
      // normals of (0,0,1) the sum below is 3.
      const float gx = uy * vz - uz * vy, gy = uz * vx - ux * vz, gz = ux * vy - uy * vx;
      float dot = 0.0f;
      for (std::uint32_t k = 0; k < 3; ++k) {
        const std::uint32_t v = mesh.indices[t + k];
        dot += gx * mesh.normals[3 * v] + gy * mesh.normals[3 * v + 1] + gz * mesh.normals[3 * v + 2];
      }
      // Zero counts as inward too, so a triangle without area fails.
      if (dot <= 0.0f) ++inward;
    }
    EXPECT_EQ(inward, 0);
    int open = 0;
    // An edge walked twice one way must be walked twice the other way. A missing neighbour leaves
    // a direction without its reverse, and a flipped one walks the same direction again.
    for (const auto& [edge, count] : edges) {
      const auto back = edges.find({edge.second, edge.first});
      if (back == edges.end() || back->second != count) ++open;
    }
    EXPECT_EQ(open, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(All, EmbeddedMeshSet, ::testing::ValuesIn(ExpectedAssetsOfKind(true)),
                         CaseName<ExpectedAsset>);

}  // namespace

#include "effect/FlatGlyphBatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr float kNear = 1e-3f;  // scene units; the two ways round differently

// Where a quad's corner (x, y) lands, found with the matrix helpers: the
// cell's matrix moved on to the corner, whose translation is the point.
Vector3 Corner(const Matrix4& m, float x, float y) {
  Matrix4 corner = m;
  corner.Translate(x, y, 0);
  return corner.GetTranslation();
}

TEST(FlatGlyphBatch, CornersAreTheViewTimesTheCellPlacement) {
  Matrix4 m;
  m.Identity();
  m.Translate(0, 0, -220);
  m.Translate(12.5f, -40, -300);
  m.RotateY(0.7f);
  // A shear that mixes x and y too, so that every linear entry counts.
  m.m[1] = 0.3f;
  m.m[4] = -0.2f;
  m.m[6] = 0.15f;
  const AtlasCellRect cell = AtlasCell(33);
  const float color[3] = {0.25f, 0.5f, 0.75f};

  auto batch = std::make_unique<FlatGlyphBatch>();
  ASSERT_TRUE(batch->Add(m, FullQuad(5.0f, cell), color, 0.6f));
  ASSERT_EQ(batch->Quads(), 1);
  const float corners[4][4] = {{-5, -5, cell.u0, cell.vBottom},
                               {5, -5, cell.u1, cell.vBottom},
                               {5, 5, cell.u1, cell.vTop},
                               {-5, 5, cell.u0, cell.vTop}};
  for (int k = 0; k < 4; ++k) {
    const Vector3 expected = Corner(m, corners[k][0], corners[k][1]);
    EXPECT_NEAR(batch->Positions()[k * 3], expected.x, kNear) << k;
    EXPECT_NEAR(batch->Positions()[k * 3 + 1], expected.y, kNear) << k;
    EXPECT_NEAR(batch->Positions()[k * 3 + 2], expected.z, kNear) << k;
    EXPECT_FLOAT_EQ(batch->TexCoords()[k * 2], corners[k][2]);
    EXPECT_FLOAT_EQ(batch->TexCoords()[k * 2 + 1], corners[k][3]);
    EXPECT_FLOAT_EQ(batch->Colors()[k * 4 + 1], 0.5f);
    EXPECT_FLOAT_EQ(batch->Colors()[k * 4 + 3], 0.6f);
  }
}

TEST(FlatGlyphBatch, FullBatchRefusesUntilCleared) {
  Matrix4 m;
  m.Identity();
  const float color[3] = {1, 1, 1};
  auto batch = std::make_unique<FlatGlyphBatch>();
  for (int i = 0; i < FlatGlyphBatch::kMaxQuads; ++i) ASSERT_TRUE(batch->Add(m, FullQuad(5, AtlasCell(0)), color, 1));
  EXPECT_TRUE(batch->IsFull());
  EXPECT_FALSE(batch->Add(m, FullQuad(5, AtlasCell(0)), color, 1));
  batch->Clear();
  EXPECT_EQ(batch->Quads(), 0);
  EXPECT_TRUE(batch->Add(m, FullQuad(5, AtlasCell(0)), color, 1));
}

}  // namespace

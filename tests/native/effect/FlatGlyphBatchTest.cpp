#include "effect/FlatGlyphBatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The corner as the per-glyph path places it: M x (x, y, 0, 1).
void Transform(const Matrix4& m, float x, float y, float out[3]) {
  for (int r = 0; r < 3; ++r) out[r] = m.m[r] * x + m.m[4 + r] * y + m.m[12 + r];
}

TEST(FlatGlyphBatch, CornersAreTheViewTimesTheCellPlacement) {
  Matrix4 m;
  m.Identity();
  m.Translate(0, 0, -220);
  m.Translate(12.5f, -40, -300);
  m.RotateY(0.7f);
  const AtlasCellRect cell = AtlasCell(33);
  const float color[3] = {0.25f, 0.5f, 0.75f};

  auto batch = std::make_unique<FlatGlyphBatch>();
  ASSERT_TRUE(batch->Add(m, 5.0f, cell, color, 0.6f));
  ASSERT_EQ(batch->Quads(), 1);
  const float corners[4][4] = {{-5, -5, cell.u0, cell.vBottom},
                               {5, -5, cell.u1, cell.vBottom},
                               {5, 5, cell.u1, cell.vTop},
                               {-5, 5, cell.u0, cell.vTop}};
  for (int k = 0; k < 4; ++k) {
    float expected[3];
    Transform(m, corners[k][0], corners[k][1], expected);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(batch->Positions()[k * 3 + i], expected[i]) << k << " " << i;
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
  for (int i = 0; i < FlatGlyphBatch::kMaxQuads; ++i) ASSERT_TRUE(batch->Add(m, 5, AtlasCell(0), color, 1));
  EXPECT_TRUE(batch->IsFull());
  EXPECT_FALSE(batch->Add(m, 5, AtlasCell(0), color, 1));
  batch->Clear();
  EXPECT_EQ(batch->Quads(), 0);
  EXPECT_TRUE(batch->Add(m, 5, AtlasCell(0), color, 1));
}

}  // namespace

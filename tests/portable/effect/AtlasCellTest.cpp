/*
 * Checks the texture rectangles of the 12 by 8 glyph atlas: cells count along the rows from the
 * top left, while v grows upwards.
 */
#include "effect/AtlasCell.h"

#include <gtest/gtest.h>

namespace {

TEST(AtlasCell, FirstCellIsTopLeftAndLastIsBottomRight) {
  const AtlasCellRect first = AtlasCell(0);
  EXPECT_FLOAT_EQ(first.u0, 0.0f);
  EXPECT_FLOAT_EQ(first.u1, 1.0f / 12.0f);
  EXPECT_FLOAT_EQ(first.vBottom, 0.875f);
  EXPECT_FLOAT_EQ(first.vTop, 1.0f);

  const AtlasCellRect last = AtlasCell(95);
  EXPECT_FLOAT_EQ(last.u0, 11.0f / 12.0f);
  EXPECT_FLOAT_EQ(last.u1, 1.0f);
  // Needs an absolute tolerance, because a relative one shrinks to almost nothing at zero.
  EXPECT_NEAR(last.vBottom, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(last.vTop, 0.125f);

  // 33 = 2 * 12 + 9, and two rows down from the top give 1 - 2 / 8 = 0.75.
  const AtlasCellRect a = AtlasCell(33);  // "A": column 9, row 2
  EXPECT_FLOAT_EQ(a.u0, 9.0f / 12.0f);
  EXPECT_FLOAT_EQ(a.vTop, 0.75f);
}

}  // namespace

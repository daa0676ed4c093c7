/*
 * Pins down the storage and order rules of the 4 by 4 matrix and the vector with small worked
 * values. Translation sits in elements 12 to 14, and each step acts in the frame left by the steps
 * before it, so swapping a move and a turn changes the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "assets/Matrix4.h"

namespace {

struct Cell {
  Vector3 position;
};

TEST(Matrix4, TranslateOnTheIdentity) {
  Matrix4 m;
  m.Identity();
  m.Translate(1, 2, 3);
  EXPECT_EQ(m.m[12], 1.0f);
  EXPECT_EQ(m.m[13], 2.0f);
  EXPECT_EQ(m.m[14], 3.0f);
  const Vector3 t = m.GetTranslation();
  EXPECT_EQ(t.x, 1.0f);
  EXPECT_EQ(t.y, 2.0f);
  EXPECT_EQ(t.z, 3.0f);
}

TEST(Matrix4, RotateYTurnsXOntoMinusZ) {
  Matrix4 m;
  m.Identity();
  // A quarter turn has cosine 0 and sine 1, so the first column, the image of x, becomes (0, 0,
  // -1). The tolerance takes up float rounding.
  m.RotateY(std::numbers::pi_v<float> / 2);
  EXPECT_NEAR(m.m[0], 0.0f, 1e-6f);
  EXPECT_NEAR(m.m[2], -1.0f, 1e-6f);
  EXPECT_NEAR(m.m[8], 1.0f, 1e-6f);
  EXPECT_NEAR(m.m[10], 0.0f, 1e-6f);
}

TEST(Matrix4, SetRowsStoresColumnMajor) {
  float rows[16];
  for (int i = 0; i < 16; ++i) {
    rows[i] = static_cast<float>(i);
  }
  Matrix4 m;
  // The entry at row r, column c goes from rows[4r + c] to m[4c + r], so rows[4] lands in m[1].
  m.SetRows(rows);
  EXPECT_EQ(m.m[1], 4.0f);   // row 1, column 0
  EXPECT_EQ(m.m[12], 3.0f);  // row 0, column 3
}

TEST(Matrix4, MultiplyIsTheMatrixProductAndMayAlias) {
  const float rowsA[16] = {1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const float rowsB[16] = {1, 0, 0, 0, 3, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  Matrix4 a;
  Matrix4 b;
  a.SetRows(rowsA);
  b.SetRows(rowsB);
  Matrix4 out;
  Matrix4::Multiply(a, b, out);
  // Row 0 of A x B is (1 + 2 x 3, 2, 0, 0).
  EXPECT_EQ(out.m[0], 7.0f);
  EXPECT_EQ(out.m[4], 2.0f);
  // Here a is both left factor and destination, and must equal the separate product bit for bit.
  a.PostMultiply(b);
  EXPECT_EQ(0, std::memcmp(a.m, out.m, sizeof out.m));
}

// A quad at p turned by a about its own axis keeps its centre at p.
TEST(Matrix4, TranslateThenRotateTurnsAboutTheObjectsOwnAxis) {
  Matrix4 view;
  view.Identity();
  view.Translate(0, 0, -50);
  Cell cell;
  cell.position.Set(10, 5, 0);
  view.TranslateTo(cell);
  // Turning last leaves elements 12 to 14 alone; a turn made first would swing the offsets too.
  view.RotateY(0.7f);
  const Vector3 t = view.GetTranslation();
  EXPECT_NEAR(t.x, 10.0f, 1e-5f);
  EXPECT_NEAR(t.y, 5.0f, 1e-5f);
  EXPECT_NEAR(t.z, -50.0f, 1e-5f);
  // The object's x axis is turned, not the scene's translation.
  EXPECT_NEAR(view.m[0], std::cos(0.7f), 1e-6f);
  EXPECT_NEAR(view.m[2], -std::sin(0.7f), 1e-6f);
}

TEST(Vector3, LengthSquaredAndIndexing) {
  Vector3 v;
  v.Set(1, 2, 3);
  EXPECT_EQ(v.LengthSquared(), 14.0f);
  v[2] = 5;
  EXPECT_EQ(v.z, 5.0f);
  Vector3 w;
  w.Copy(v);
  EXPECT_EQ(w[1], 2.0f);
}

}  // namespace

/*
 * Builds column-major transforms; Translate and RotateY each fill in a fresh identity and multiply
 * it onto the right of the current matrix.
 */
#include "assets/Matrix4.h"

#include <cmath>

void Matrix4::Identity() {
  for (int i = 0; i < 16; ++i) {
    m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
  }
}

void Matrix4::SetRows(const float rows[16]) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // Transposes: rows[3], the end of the first row, lands in m[12].
      m[4 * c + r] = rows[4 * r + c];
    }
  }
}

void Matrix4::Multiply(const Matrix4& a, const Matrix4& b, Matrix4& out) {
  // Gathered apart because out may be a or b, whose entries later sums still read.
  Matrix4 product;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) {
        sum += a.m[4 * k + r] * b.m[4 * c + k];
      }
      product.m[4 * c + r] = sum;
    }
  }
  out = product;
}

void Matrix4::Translate(float x, float y, float z) {
  Matrix4 t;
  t.Identity();
  t.m[12] = x;
  t.m[13] = y;
  t.m[14] = z;
  PostMultiply(t);
}

void Matrix4::RotateY(float angle) {
  Matrix4 r;
  r.Identity();
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  r.m[0] = c;
  r.m[10] = c;
  r.m[8] = s;
  r.m[2] = -s;
  PostMultiply(r);
}

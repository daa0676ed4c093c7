#include "effect/FlatGlyphBatch.h"

#include <cstddef>

bool FlatGlyphBatch::Add(const Matrix4& m, const GlyphQuad& quad, const float color[3], float alpha) {
  if (IsFull()) return false;
  // Corners counter-clockwise from the lower left, as the glyph quad has them.
  const float corners[kCorners][4] = {
      {quad.x0, quad.y0, quad.u0, quad.v0},
      {quad.x1, quad.y0, quad.u1, quad.v0},
      {quad.x1, quad.y1, quad.u1, quad.v1},
      {quad.x0, quad.y1, quad.u0, quad.v1},
  };
  const auto first = static_cast<std::size_t>(quads_ * kCorners);
  for (std::size_t k = 0; k < kCorners; ++k) {
    const float x = corners[k][0];
    const float y = corners[k][1];
    float* p = &positions_[(first + k) * 3];
    // z = 0 and w = 1 in the quad, and the matrix is affine.
    p[0] = m.m[0] * x + m.m[4] * y + m.m[12];
    p[1] = m.m[1] * x + m.m[5] * y + m.m[13];
    p[2] = m.m[2] * x + m.m[6] * y + m.m[14];
    float* t = &texCoords_[(first + k) * 2];
    t[0] = corners[k][2];
    t[1] = corners[k][3];
    float* c = &colors_[(first + k) * 4];
    c[0] = color[0];
    c[1] = color[1];
    c[2] = color[2];
    c[3] = alpha;
  }
  ++quads_;
  return true;
}

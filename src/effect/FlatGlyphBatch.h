#pragma once
// Flat glyphs gathered for one draw call: each glyph's 10 x 10 quad is moved
// into eye space here, with its atlas cell and its colour, so that a run of
// glyphs between two state changes is one draw of client arrays instead of a
// matrix load, a colour and a draw per glyph. The quads keep the order they
// were added in, which is the drawing order of the cell list, and their
// corners are exactly the view x translation (x rotation) of the per-glyph
// path, so the picture does not change. A glyph's quad may be cut down to
// the part of its cell that shows (GlyphQuad).

#include <cstdint>

#include "assets/Matrix4.h"
#include "effect/GlyphQuad.h"

class FlatGlyphBatch {
 public:
  static constexpr std::int32_t kMaxQuads = 1024;
  static constexpr std::int32_t kCorners = 4;

  // Adds the quad placed by the model-view matrix m; false when the batch
  // is full (nothing added).
  bool Add(const Matrix4& m, const GlyphQuad& quad, const float color[3], float alpha);
  void Clear() { quads_ = 0; }

  std::int32_t Quads() const { return quads_; }
  bool IsFull() const { return quads_ == kMaxQuads; }
  const float* Positions() const { return positions_; }  // x, y, z per corner, eye space
  const float* TexCoords() const { return texCoords_; }  // s, t per corner
  const float* Colors() const { return colors_; }        // r, g, b, a per corner

 private:
  std::int32_t quads_ = 0;
  float positions_[kMaxQuads * kCorners * 3];
  float texCoords_[kMaxQuads * kCorners * 2];
  float colors_[kMaxQuads * kCorners * 4];
};

#pragma once
// The quad a textured sprite is drawn with: its corners in the sprite's own
// units and the texture coordinates there. A full quad covers the whole
// texture rectangle; the shown quad is the part of it outside of which
// linear filtering of the texture can only give alpha 0. Drawn with blending
// by source alpha, such fragments leave every pixel as it was, so the shown
// quad draws the same picture with fewer fragments: most of a glyph's cell
// is empty.

#include "assets/Texture.h"
#include "effect/AtlasCell.h"

struct GlyphQuad {
  float x0, x1;  // left and right edge, sprite units
  float y0, y1;  // lower and upper edge
  float u0, u1;  // texture coordinates at the left and right edge
  float v0, v1;  // at the lower and upper edge
};

// A quad of half size `half` centred on the origin over the texture rectangle.
GlyphQuad FullQuad(float half, const AtlasCellRect& cell);

// The full quad cut down to the texels of the rectangle whose alpha is above
// 0, with a margin wider than linear filtering reaches; an empty rectangle
// gives a quad of no area. A texture without alpha or without pixels gives
// the full quad.
GlyphQuad ShownQuad(const Texture& texture, float half, const AtlasCellRect& cell);

#pragma once
// The quad a textured sprite is drawn with: its corners in the sprite's own
// units and the texture coordinates there. A full quad covers the whole
// texture rectangle; the shown quad is the part of it outside of which
// linear filtering of the texture can only give alpha 0, or at most a faint
// fringe's. Drawn with blending by source alpha, fragments of alpha 0 leave
// every pixel as it was, so the shown quad draws the same picture with fewer
// fragments (most of a glyph's cell is empty); dropping a faint fringe too
// changes pixels by at most its opacity.

#include <cstdint>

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
// `faintest`, with a margin wider than linear filtering reaches; an empty
// rectangle gives a quad of no area. A texture without alpha or without
// pixels gives the full quad. With faintest above 0 the cut also drops the
// faint fringe around the texels that count, which the quad's edge then
// ends at most that opaque.
GlyphQuad ShownQuad(const Texture& texture, float half, const AtlasCellRect& cell, std::uint8_t faintest = 0);

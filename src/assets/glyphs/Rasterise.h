#pragma once
// Anti-aliased filling of a glyph shape by the non-zero rule: 16 sample rows
// per pixel, with exact coverage along each row.

#include "assets/glyphs/GlyphShape.h"
#include "assets/glyphs/Image.h"

// Adds the coverage of `shape` (pixels, y upward, y = 0 at the bottom edge of
// the field) into `field`, keeping the larger of the old and the new value.
void RasteriseShape(const GlyphShape& shape, GreyField& field);

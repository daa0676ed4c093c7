#pragma once
// The settings page's preview of the custom character set: its first cells
// as the rain draws them. Each atlas cell is stretched onto a square, as the
// glyph quads are; its colour is the base colour times the atlas's, laid
// over the background colour by the atlas's alpha (glow included), as the
// flat glyph pass blends.

#include "COMMON/PortableTypes.h"
#include "assets/glyphs/CustomGlyphArt.h"
#include "assets/glyphs/Image.h"

inline constexpr int kPreviewColumns = 8;
inline constexpr int kPreviewRows = 3;

// An RGB picture of width x height pixels: the first usable cells, row by
// row, on the largest squares that fit, centred; only the background when
// the art is not usable.
Image CustomGlyphPreview(const CustomGlyphArt& art, COLORREF base, COLORREF background, int width, int height);

#pragma once
// Cuts the filled area of a glyph shape into triangles: every filled contour
// with the holes it encloses is joined into one simple polygon by bridges
// from each hole to a vertex it can see, and that polygon is cut by ear
// clipping.

#include <cstdint>
#include <vector>

#include "assets/glyphs/GlyphShape.h"

struct CapTriangulation {
  std::vector<Point2> points;            // every contour point once, contours in order
  std::vector<std::uint32_t> triangles;  // 3 indices into points per triangle, counter-clockwise
};

// Expects filled contours counter-clockwise and holes clockwise (as FontFace
// gives them). Contours that overlap are cut each on its own.
CapTriangulation TriangulateShape(const GlyphShape& shape);

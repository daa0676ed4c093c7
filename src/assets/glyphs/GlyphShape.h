#pragma once
// A glyph outline flattened to closed polygons, in pixels with y upward. The
// atlases rasterise these shapes and the 3D glyphs are extruded from them, so
// a flat glyph and its mesh share one outline.

#include <vector>

struct Point2 {
  float x = 0.0f;
  float y = 0.0f;
};

struct Contour {
  std::vector<Point2> points;  // closed: the last point joins the first
};

struct GlyphShape {
  std::vector<Contour> contours;  // filled by the non-zero rule
};

struct Box2 {
  float minX = 0.0f;
  float minY = 0.0f;
  float maxX = 0.0f;
  float maxY = 0.0f;
  bool empty = true;

  void Add(Point2 p);
  void Add(const Box2& other);
  float Width() const { return maxX - minX; }
  float Height() const { return maxY - minY; }
};

Box2 BoundsOf(const GlyphShape& shape);

// Twice the signed area of a contour: positive when it runs counter-clockwise.
float SignedArea2(const Contour& contour);

// Maps every point through x' = ax * x + bx, y' = ay * y + by. A negative ax
// mirrors the shape; the contours are then reversed so that their turning
// sense, and with it the fill, is kept.
GlyphShape Transformed(const GlyphShape& shape, float ax, float bx, float ay, float by);

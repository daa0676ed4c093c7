/*
 * Supplies the bounds, area and axis-wise mapping of polygon shapes on which layout and extrusion
 * build.
 */
#include "assets/glyphs/GlyphShape.h"

#include <algorithm>

void Box2::Add(Point2 p) {
  // The first point replaces the zero defaults, which would otherwise pull the origin into every
  // box.
  if (empty) {
    minX = maxX = p.x;
    minY = maxY = p.y;
    empty = false;
    return;
  }
  minX = std::min(minX, p.x);
  maxX = std::max(maxX, p.x);
  minY = std::min(minY, p.y);
  maxY = std::max(maxY, p.y);
}

void Box2::Add(const Box2& other) {
  if (other.empty) return;
  Add(Point2{other.minX, other.minY});
  Add(Point2{other.maxX, other.maxY});
}

Box2 BoundsOf(const GlyphShape& shape) {
  Box2 box;
  for (const Contour& c : shape.contours)
    for (Point2 p : c.points) box.Add(p);
  return box;
}

// Sums the cross products of neighbouring points, wrapping to the first. A unit square run
// counter-clockwise gives 2; an empty contour gives 0.
float SignedArea2(const Contour& contour) {
  float sum = 0.0f;
  const std::size_t n = contour.points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point2 a = contour.points[i];
    const Point2 b = contour.points[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

GlyphShape Transformed(const GlyphShape& shape, float ax, float bx, float ay, float by) {
  GlyphShape out;
  for (const Contour& c : shape.contours) {
    Contour t;
    t.points.reserve(c.points.size());
    for (Point2 p : c.points) t.points.push_back(Point2{ax * p.x + bx, ay * p.y + by});
    // Only a single negative factor flips the turning sense; two amount to a half turn and need no
    // reversal.
    if ((ax < 0.0f) != (ay < 0.0f)) std::reverse(t.points.begin(), t.points.end());
    out.contours.push_back(std::move(t));
  }
  return out;
}

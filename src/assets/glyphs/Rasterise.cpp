/*
 * Turns closed contours into grey coverage, one pixel row at a time. RasteriseShape cuts the shape
 * with sample lines through each row, CrossingsAt returns the cuts sorted from left to right, and
 * AddSpan spreads the stretches of non-zero winding over a row buffer. That buffer gathers all
 * samples of the row before it is merged into the field.
 */
#include "assets/glyphs/Rasterise.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSampleRows = 16;

struct Crossing {
  float x;
  int winding;
};

// The crossings of every edge with the horizontal line at height y.
void CrossingsAt(const GlyphShape& shape, float y, std::vector<Crossing>& out) {
  out.clear();
  for (const Contour& c : shape.contours) {
    const std::size_t n = c.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Point2 a = c.points[i];
      const Point2 b = c.points[(i + 1) % n];
      // An end exactly on the line counts as below it, so a contour passing through a vertex there
      // is counted once. Horizontal edges drop out too, which keeps the divisor below from being
      // zero.
      if ((a.y <= y) == (b.y <= y)) continue;
      const float t = (y - a.y) / (b.y - a.y);
      out.push_back(Crossing{a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
    }
  }
  std::sort(out.begin(), out.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
}

// Adds `weight` times the covered length of [x0, x1) to each pixel of one row.
void AddSpan(std::vector<float>& row, float x0, float x1, float weight) {
  const int width = static_cast<int>(row.size());
  x0 = std::max(x0, 0.0f);
  x1 = std::min(x1, static_cast<float>(width));
  if (x1 <= x0) return;
  const int first = static_cast<int>(std::floor(x0));
  // A span reaching the right edge would otherwise index one past the row. For 1.25 to 3.5, pixels
  // 1, 2 and 3 get 0.75, 1 and 0.5 times the weight.
  const int last = std::min(static_cast<int>(std::floor(x1)), width - 1);
  for (int px = first; px <= last; ++px) {
    const float lo = std::max(x0, static_cast<float>(px));
    const float hi = std::min(x1, static_cast<float>(px + 1));
    if (hi > lo) row[static_cast<std::size_t>(px)] += weight * (hi - lo);
  }
}

}  // namespace

void RasteriseShape(const GlyphShape& shape, GreyField& field) {
  const Box2 box = BoundsOf(shape);
  if (box.empty) return;
  // Only the rows that the shape reaches.
  const int top = std::max(0, field.height - 1 - static_cast<int>(std::floor(box.maxY)));
  // In a field 64 high, a shape from y 10.2 to 20.7 takes rows 43 to 53.
  const int bottom = std::min(field.height - 1, field.height - 1 - static_cast<int>(std::floor(box.minY)));
  std::vector<Crossing> crossings;
  std::vector<float> row(static_cast<std::size_t>(field.width));
  for (int py = top; py <= bottom; ++py) {
    std::fill(row.begin(), row.end(), 0.0f);
    bool any = false;
    for (int s = 0; s < kSampleRows; ++s) {
      // Field row 0 is the top; shape y grows upward from the bottom edge.
      const float y = static_cast<float>(field.height - 1 - py) + (static_cast<float>(s) + 0.5f) / kSampleRows;
      CrossingsAt(shape, y, crossings);
      int winding = 0;
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].winding;
        // Two overlapping contours of the same direction sum to 2 and stay filled; a hole turning
        // the other way brings the sum back to 0.
        if (winding != 0) {
          AddSpan(row, crossings[i].x, crossings[i + 1].x, 1.0f / kSampleRows);
          any = true;
        }
      }
    }
    if (!any) continue;
    for (int px = 0; px < field.width; ++px)
      field.At(px, py) = std::max(field.At(px, py), std::min(row[static_cast<std::size_t>(px)], 1.0f));
  }
}

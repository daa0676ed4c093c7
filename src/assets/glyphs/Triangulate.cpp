#include "assets/glyphs/Triangulate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float Cross(Point2 o, Point2 a, Point2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Same(Point2 a, Point2 b) { return a.x == b.x && a.y == b.y; }

bool InsideContour(const std::vector<Point2>& poly, Point2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// True when segments ab and cd cross at a point inside both (touching ends
// do not count).
bool SegmentsCross(Point2 a, Point2 b, Point2 c, Point2 d) {
  if (Same(a, c) || Same(a, d) || Same(b, c) || Same(b, d)) return false;
  const float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// A polygon as indices into the shared point list.
using Ring = std::vector<std::uint32_t>;

// True when direction p - v lies inside the interior wedge of the polygon at
// position i (between the edges to its neighbours, the polygon running
// counter-clockwise).
bool InWedge(const std::vector<Point2>& pts, const Ring& ring, std::size_t i, Point2 p) {
  const Point2 prev = pts[ring[(i + ring.size() - 1) % ring.size()]];
  const Point2 v = pts[ring[i]];
  const Point2 next = pts[ring[(i + 1) % ring.size()]];
  if (Cross(prev, v, next) >= 0.0f) return Cross(v, next, p) > 0.0f && Cross(prev, v, p) > 0.0f;  // convex
  return !(Cross(v, next, p) <= 0.0f && Cross(prev, v, p) <= 0.0f);                               // reflex
}

bool SegmentClear(const std::vector<Point2>& pts, const std::vector<Ring>& rings, Point2 a, Point2 b) {
  for (const Ring& r : rings)
    for (std::size_t k = 0; k < r.size(); ++k)
      if (SegmentsCross(a, b, pts[r[k]], pts[r[(k + 1) % r.size()]])) return false;
  return true;
}

// Joins each hole into the outer ring through a bridge from the hole's
// rightmost point to the nearest outer vertex that it can see.
Ring MergeHoles(const std::vector<Point2>& pts, Ring outer, std::vector<Ring> holes) {
  std::sort(holes.begin(), holes.end(), [&](const Ring& a, const Ring& b) {
    auto right = [&](const Ring& r) {
      float m = -std::numeric_limits<float>::max();
      for (std::uint32_t i : r) m = std::max(m, pts[i].x);
      return m;
    };
    return right(a) > right(b);
  });
  for (std::size_t h = 0; h < holes.size(); ++h) {
    const Ring& hole = holes[h];
    std::size_t m = 0;
    for (std::size_t i = 1; i < hole.size(); ++i)
      if (pts[hole[i]].x > pts[hole[m]].x) m = i;
    const Point2 mp = pts[hole[m]];
    std::vector<Ring> obstacles(holes.begin() + static_cast<std::ptrdiff_t>(h), holes.end());
    obstacles.push_back(outer);
    std::size_t best = outer.size();
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outer.size(); ++i) {
      const Point2 v = pts[outer[i]];
      const float d = (v.x - mp.x) * (v.x - mp.x) + (v.y - mp.y) * (v.y - mp.y);
      if (d >= bestDistance || !InWedge(pts, outer, i, mp) || !SegmentClear(pts, obstacles, mp, v)) continue;
      best = i;
      bestDistance = d;
    }
    if (best == outer.size()) continue;  // no bridge found: leave the hole out
    Ring merged(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    for (std::size_t k = 0; k <= hole.size(); ++k) merged.push_back(hole[(m + k) % hole.size()]);
    merged.insert(merged.end(), outer.begin() + static_cast<std::ptrdiff_t>(best), outer.end());
    outer = std::move(merged);
  }
  return outer;
}

// Inside or on the border: a vertex lying on the cut from a to c would leave
// a triangle overlapping the rest of the polygon.
bool PointInTriangle(Point2 p, Point2 a, Point2 b, Point2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of one simple counter-clockwise polygon (bridges allowed).
void ClipEars(const std::vector<Point2>& pts, Ring ring, std::vector<std::uint32_t>& out) {
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    std::size_t chosen = n;
    float bestQuality = -1.0f;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      const Point2 a = pts[ia], b = pts[ib], c = pts[ic];
      const float area = Cross(a, b, c);
      if (area <= 0.0f) continue;
      bool blocked = false;
      for (std::size_t k = 0; k < n && !blocked; ++k) {
        const Point2 p = pts[ring[k]];
        if (Same(p, a) || Same(p, b) || Same(p, c)) continue;
        blocked = PointInTriangle(p, a, b, c);
      }
      if (blocked) continue;
      // Prefer well-shaped ears: area over the squared longest side.
      const float la = std::hypot(b.x - a.x, b.y - a.y), lb = std::hypot(c.x - b.x, c.y - b.y),
                  lc = std::hypot(a.x - c.x, a.y - c.y);
      const float longest = std::max(la, std::max(lb, lc));
      const float quality = area / (longest * longest);
      if (quality > bestQuality) {
        bestQuality = quality;
        chosen = i;
      }
    }
    if (chosen == n) {
      // No clean ear (a degenerate stretch): drop the flattest corner.
      float flattest = std::numeric_limits<float>::max();
      for (std::size_t i = 0; i < n; ++i) {
        const float a = std::fabs(Cross(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]]));
        if (a < flattest) {
          flattest = a;
          chosen = i;
        }
      }
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(chosen));
      continue;
    }
    out.push_back(ring[(chosen + n - 1) % n]);
    out.push_back(ring[chosen]);
    out.push_back(ring[(chosen + 1) % n]);
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(chosen));
  }
  if (ring.size() == 3 && Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0.0f)
    out.insert(out.end(), ring.begin(), ring.end());
}

}  // namespace

CapTriangulation TriangulateShape(const GlyphShape& shape) {
  CapTriangulation result;
  std::vector<Ring> fills, holes;
  std::vector<float> fillAreas;
  for (const Contour& c : shape.contours) {
    Ring ring;
    for (Point2 p : c.points) {
      ring.push_back(static_cast<std::uint32_t>(result.points.size()));
      result.points.push_back(p);
    }
    const float area = SignedArea2(c);
    if (area > 0.0f) {
      fills.push_back(std::move(ring));
      fillAreas.push_back(area);
    } else {
      holes.push_back(std::move(ring));
    }
  }
  // Each hole belongs to the smallest filled contour around it.
  std::vector<std::vector<Ring>> holesOf(fills.size());
  for (const Ring& hole : holes) {
    std::size_t owner = fills.size();
    for (std::size_t f = 0; f < fills.size(); ++f) {
      std::vector<Point2> poly;
      for (std::uint32_t i : fills[f]) poly.push_back(result.points[i]);
      if (InsideContour(poly, result.points[hole[0]]) && (owner == fills.size() || fillAreas[f] < fillAreas[owner]))
        owner = f;
    }
    if (owner < fills.size()) holesOf[owner].push_back(hole);
  }
  for (std::size_t f = 0; f < fills.size(); ++f)
    ClipEars(result.points, MergeHoles(result.points, fills[f], holesOf[f]), result.triangles);
  return result;
}

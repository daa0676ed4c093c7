#include "assets/glyphs/OutlineUnion.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

struct Edge {
  Point2 a, b;
};

// Winding number of the shape around p.
int WindingAt(const std::vector<Edge>& edges, Point2 p) {
  int winding = 0;
  for (const Edge& e : edges) {
    if ((e.a.y <= p.y) == (e.b.y <= p.y)) continue;
    const float x = e.a.x + (p.y - e.a.y) / (e.b.y - e.a.y) * (e.b.x - e.a.x);
    if (x > p.x) winding += e.b.y > e.a.y ? 1 : -1;
  }
  return winding;
}

float Cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
Point2 Minus(Point2 a, Point2 b) { return Point2{a.x - b.x, a.y - b.y}; }

// Where edges cross or touch each other, as parameters along each edge with
// the one shared point, so that both pieces meet exactly. A meeting closer
// than `snap` to an end point of an edge is moved onto that end point, so
// that near misses of the outline (as emboldening leaves at sharp notches)
// meet in one point instead of leaving slivers.
std::vector<std::vector<std::pair<float, Point2>>> SplitPoints(const std::vector<Edge>& edges, float snap) {
  std::vector<std::vector<std::pair<float, Point2>>> splits(edges.size());
  for (std::size_t i = 0; i < edges.size(); ++i) {
    for (std::size_t j = i + 1; j < edges.size(); ++j) {
      const Point2 p = edges[i].a, r = Minus(edges[i].b, p);
      const Point2 q = edges[j].a, s = Minus(edges[j].b, q);
      const float denom = Cross(r, s);
      if (std::fabs(denom) < 1e-12f) continue;  // parallel
      const float t = Cross(Minus(q, p), s) / denom;
      const float u = Cross(Minus(q, p), r) / denom;
      const float li = std::hypot(r.x, r.y), lj = std::hypot(s.x, s.y);
      const float ti = snap / li, tj = snap / lj;
      if (t < -ti || t > 1 + ti || u < -tj || u > 1 + tj) continue;
      const bool endI = t <= ti || t >= 1 - ti, endJ = u <= tj || u >= 1 - tj;
      if (endI && endJ) continue;  // meeting at ends: nothing to split
      if (endI) {
        splits[j].emplace_back(u, t < 0.5f ? edges[i].a : edges[i].b);
      } else if (endJ) {
        splits[i].emplace_back(t, u < 0.5f ? edges[j].a : edges[j].b);
      } else {
        const Point2 at{p.x + t * r.x, p.y + t * r.y};
        splits[i].emplace_back(t, at);
        splits[j].emplace_back(u, at);
      }
    }
  }
  return splits;
}

bool Less(Point2 a, Point2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

struct PointLess {
  bool operator()(Point2 a, Point2 b) const { return Less(a, b); }
};

}  // namespace

GlyphShape FilledBoundary(const GlyphShape& shape) {
  std::vector<Edge> edges;
  for (const Contour& c : shape.contours)
    for (std::size_t i = 0; i < c.points.size(); ++i)
      edges.push_back(Edge{c.points[i], c.points[(i + 1) % c.points.size()]});
  const Box2 box = BoundsOf(shape);
  const float snap = std::max(box.Width(), box.Height()) * 1e-3f + 1e-6f;
  const float probe = snap * 0.25f;
  const auto splits = SplitPoints(edges, snap);
  // Pieces that have the filled area on their left and none on their right.
  std::vector<Edge> kept;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    auto cuts = splits[i];
    std::sort(cuts.begin(), cuts.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<Point2> chain{edges[i].a};
    const float minStep = snap / std::hypot(edges[i].b.x - edges[i].a.x, edges[i].b.y - edges[i].a.y);
    float last = 0.0f;
    for (const auto& cut : cuts) {
      if (cut.first - last < minStep || cut.first > 1.0f - minStep) continue;  // one cut per spot
      chain.push_back(cut.second);
      last = cut.first;
    }
    chain.push_back(edges[i].b);
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
      const Point2 a = chain[k], b = chain[k + 1];
      const float len = std::hypot(b.x - a.x, b.y - a.y);
      if (len < 1e-6f) continue;
      const Point2 mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
      const Point2 left{-(b.y - a.y) / len * probe, (b.x - a.x) / len * probe};
      const bool filledLeft = WindingAt(edges, Point2{mid.x + left.x, mid.y + left.y}) != 0;
      const bool filledRight = WindingAt(edges, Point2{mid.x - left.x, mid.y - left.y}) != 0;
      if (filledLeft && !filledRight) kept.push_back(Edge{a, b});
    }
  }
  // Link the pieces into loops; where several leave one point, take the one
  // that turns furthest right, which keeps touching loops apart.
  std::multimap<Point2, std::size_t, PointLess> leaving;
  for (std::size_t i = 0; i < kept.size(); ++i) leaving.emplace(kept[i].a, i);
  std::vector<bool> used(kept.size(), false);
  GlyphShape result;
  for (std::size_t start = 0; start < kept.size(); ++start) {
    if (used[start]) continue;
    Contour loop;
    std::size_t current = start;
    while (!used[current]) {
      used[current] = true;
      loop.points.push_back(kept[current].a);
      const Point2 end = kept[current].b;
      const Point2 in = Minus(end, kept[current].a);
      std::size_t next = kept.size();
      float bestAngle = 10.0f;
      const auto range = leaving.equal_range(end);
      for (auto it = range.first; it != range.second; ++it) {
        if (used[it->second]) continue;
        const Point2 out = Minus(kept[it->second].b, end);
        // Angle of the turn, -pi (hard right) to pi (hard left).
        const float angle = std::atan2(Cross(in, out), in.x * out.x + in.y * out.y);
        if (angle < bestAngle) {
          bestAngle = angle;
          next = it->second;
        }
      }
      if (next == kept.size()) break;
      current = next;
    }
    if (loop.points.size() >= 3) result.contours.push_back(std::move(loop));
  }
  return result;
}

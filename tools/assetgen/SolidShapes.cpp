/*
 * Generates closed solids as triangle lists whose corners run counter-clockwise seen from outside.
 * Vertices are shared only where their normals agree, so hard edges get separate copies of the
 * same position. Flat facets go through FlatTriangle, which derives the normal from the corner
 * order; smooth surfaces compute their normals from the shape itself. Spheres are refined on the
 * unit sphere and scaled to the radius only when the mesh is written.
 */
#include "SolidShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace {

constexpr float kPi = 3.14159265358979f;

struct Vec {
  float x, y, z;
};

Vec Sub(Vec a, Vec b) { return Vec{a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec CrossV(Vec a, Vec b) { return Vec{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// The vector must not have zero length, since the division is unguarded.
Vec Unit(Vec a) {
  const float len = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return Vec{a.x / len, a.y / len, a.z / len};
}

MeshVertex At(Vec p, Vec n) { return MeshVertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {0.0f, 0.0f}}; }

// One flat triangle with its own three vertices.
void FlatTriangle(MeshData& mesh, Vec a, Vec b, Vec c) {
  const Vec n = Unit(CrossV(Sub(b, a), Sub(c, a)));
  const std::uint32_t ia = mesh.Add(At(a, n)), ib = mesh.Add(At(b, n)), ic = mesh.Add(At(c, n));
  mesh.AddTriangle(ia, ib, ic);
}

}  // namespace

MeshData MakeBox(const std::string& name, float width, float height, float depth) {
  MeshData mesh;
  mesh.name = name;
  const float hx = width * 0.5f, hy = height * 0.5f, hz = depth * 0.5f;
  // Each face: normal, then two axes spanning it (right-handed with the normal).
  const std::array<std::array<Vec, 3>, 6> faces = {{
      {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
      {{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}},
      {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
      {{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
      {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}},
      {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
  }};
  for (const auto& f : faces) {
    const Vec n = f[0], u = f[1], v = f[2];
    std::uint32_t first = 0;
    for (int k = 0; k < 4; ++k) {
      // The corners run (-,-), (+,-), (+,+), (-,+) in the face's own axes, which is
      // counter-clockwise from outside and lets the two triangles below share the diagonal from
      // the first to the third.
      const float su = (k == 1 || k == 2) ? 1.0f : -1.0f, sv = (k >= 2) ? 1.0f : -1.0f;
      // The three axes of a face each lie along a different coordinate, so each component receives
      // exactly one term, plus or minus its own half size. On the +x face, for example, x is hx, y
      // is sv * hy and z is -su * hz.
      const Vec p{n.x * hx + su * u.x * hx + sv * v.x * hx, n.y * hy + su * u.y * hy + sv * v.y * hy,
                  n.z * hz + su * u.z * hz + sv * v.z * hz};
      MeshVertex vertex = At(p, n);
      vertex.st[0] = su > 0 ? 1.0f : 0.0f;
      vertex.st[1] = sv > 0 ? 1.0f : 0.0f;
      const std::uint32_t index = mesh.Add(vertex);
      if (k == 0) first = index;
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
  }
  return mesh;
}

MeshData MakeGeoSphere(const std::string& name, float radius, int subdivisions, bool smooth) {
  // The golden ratio; with it the twelve points below are the corners of a regular icosahedron.
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  std::vector<Vec> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                             {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (Vec& p : points) p = Unit(p);
  std::vector<std::array<std::uint32_t, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                     {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                     {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                     {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (int s = 0; s < subdivisions; ++s) {
    // Remembers the midpoint of each edge during one round. Neighbouring faces then share the new
    // point, which keeps the surface closed and the smooth normals continuous.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    auto middle = [&](std::uint32_t a, std::uint32_t b) {
      // The two faces beside an edge walk it in opposite directions, so the key is put in
      // ascending order to match both.
      const auto key = std::minmax(a, b);
      const auto found = middles.find(key);
      if (found != middles.end()) return found->second;
      const Vec pa = points[a], pb = points[b];
      // Pushed back out to unit length; otherwise the split would only divide the flat face
      // without making it rounder.
      points.push_back(Unit(Vec{(pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f, (pa.z + pb.z) * 0.5f}));
      const auto index = static_cast<std::uint32_t>(points.size() - 1);
      middles.emplace(key, index);
      return index;
    };
    std::vector<std::array<std::uint32_t, 3>> finer;
    for (const auto& f : faces) {
      const std::uint32_t ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
      // Three corner triangles and the middle one, each wound like its parent. Every round
      // multiplies the faces by four: 20, 80, 320.
      finer.push_back({f[0], ab, ca});
      finer.push_back({f[1], bc, ab});
      finer.push_back({f[2], ca, bc});
      finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
  }
  MeshData mesh;
  mesh.name = name;
  auto scaled = [&](Vec p) { return Vec{p.x * radius, p.y * radius, p.z * radius}; };
  if (smooth) {
    // On a unit sphere a point is its own normal. The mesh is still empty here, so vertex numbers
    // equal point numbers and the faces can be used unchanged.
    for (Vec p : points) mesh.Add(At(scaled(p), p));
    for (const auto& f : faces) mesh.AddTriangle(f[0], f[1], f[2]);
  } else {
    for (const auto& f : faces) FlatTriangle(mesh, scaled(points[f[0]]), scaled(points[f[1]]), scaled(points[f[2]]));
  }
  return mesh;
}

MeshData MakeCone(const std::string& name, float radius, float height, int sides, bool smooth) {
  MeshData mesh;
  mesh.name = name;
  const float base = -height * 0.5f, top = height * 0.5f;
  const Vec apex{0, top, 0};
  // The normal must be perpendicular to the side line: for radius 1 and height 2 the slope is 0.5,
  // and (1, 0.5) against the line (-1, 2) gives -1 + 1 = 0. The height must not be zero.
  const float slope = radius / height;  // the side normal leans up by this much
  auto rim = [&](int i) {
    // Wrapping the index makes the last side end on exactly the point where the first begins,
    // leaving no rounding gap.
    const float a = 2.0f * kPi * static_cast<float>(i % sides) / static_cast<float>(sides);
    return Vec{radius * std::sin(a), base, radius * std::cos(a)};
  };
  for (int i = 0; i < sides; ++i) {
    const Vec a = rim(i), b = rim(i + 1);
    if (smooth) {
      auto sideNormal = [&](float angle) { return Unit(Vec{std::sin(angle), slope, std::cos(angle)}); };
      const float aa = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
      // Not wrapped, unlike in rim: the last side must end at a full turn, or the halfway angle
      // for its apex normal would point to the opposite side of the cone.
      const float ab = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
      const std::uint32_t ia = mesh.Add(At(a, sideNormal(aa)));
      const std::uint32_t ib = mesh.Add(At(b, sideNormal(ab)));
      // One apex vertex per side, its normal halfway between the side's edges.
      const std::uint32_t ic = mesh.Add(At(apex, sideNormal((aa + ab) * 0.5f)));
      mesh.AddTriangle(ia, ib, ic);
    } else {
      FlatTriangle(mesh, a, b, apex);
    }
  }
  // The base: a fan around its centre, facing down.
  const Vec down{0, -1, 0};
  // The base needs its own rim vertices, because the side vertices at the same places carry
  // different normals.
  const std::uint32_t centre = mesh.Add(At(Vec{0, base, 0}, down));
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int i = 0; i < sides; ++i) mesh.Add(At(rim(i), down));
  // The rim runs counter-clockwise seen from above, so each triangle takes the later point first
  // to face downward.
  for (int i = 0; i < sides; ++i)
    mesh.AddTriangle(centre, first + static_cast<std::uint32_t>((i + 1) % sides),
                     first + static_cast<std::uint32_t>(i));
  return mesh;
}

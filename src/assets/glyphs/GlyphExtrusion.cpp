/*
 * Builds a solid from a flat outline: ExtrudeShape passes it through FilledBoundary, then AddCaps
 * lays the two faces and AddWalls joins them along each contour. All of them append to one
 * MeshData, and caps and walls share no vertices because their normals differ. The outward
 * direction rests on the contours' turning sense, counter-clockwise for filled areas and clockwise
 * for holes.
 */
#include "assets/glyphs/GlyphExtrusion.h"

#include <cmath>

#include "assets/glyphs/OutlineUnion.h"
#include "assets/glyphs/Triangulate.h"

namespace {

// Corners sharper than this keep separate normals on their two walls.
constexpr float kSmoothCosine = 0.77f;  // about 40 degrees

struct Normal2 {
  float x, y;
};

// The normal points to the right of the direction of travel. The edge (0, 0) to (1, 0), the bottom
// of a counter-clockwise square, gives (0, -1), which is outward; a clockwise hole likewise gets
// normals into its opening.
Normal2 EdgeNormal(Point2 a, Point2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::hypot(dx, dy);
  return len > 0.0f ? Normal2{dy / len, -dx / len} : Normal2{0.0f, 0.0f};
}

MeshVertex Vertex(Point2 p, float z, float nx, float ny, float nz) {
  return MeshVertex{{p.x, p.y, z}, {nx, ny, nz}, {0.0f, 0.0f}};
}

void AddCaps(const GlyphShape& shape, float half, MeshData& mesh) {
  const CapTriangulation cap = TriangulateShape(shape);
  const auto front = static_cast<std::uint32_t>(mesh.vertices.size());
  for (Point2 p : cap.points) mesh.Add(Vertex(p, half, 0.0f, 0.0f, 1.0f));
  const auto back = static_cast<std::uint32_t>(mesh.vertices.size());
  for (Point2 p : cap.points) mesh.Add(Vertex(p, -half, 0.0f, 0.0f, -1.0f));
  for (std::size_t t = 0; t + 2 < cap.triangles.size(); t += 3) {
    const std::uint32_t a = cap.triangles[t], b = cap.triangles[t + 1], c = cap.triangles[t + 2];
    mesh.AddTriangle(front + a, front + b, front + c);
    // The swapped corners reverse the winding, so the back cap faces away from the front one.
    mesh.AddTriangle(back + a, back + c, back + b);
  }
}

void AddWalls(const Contour& contour, float half, MeshData& mesh) {
  const std::vector<Point2>& p = contour.points;
  const std::size_t n = p.size();
  std::vector<Normal2> edge(n);
  for (std::size_t i = 0; i < n; ++i) edge[i] = EdgeNormal(p[i], p[(i + 1) % n]);
  // For each point, the vertex pair (front, back) that ends the edge before it
  // and the pair that starts the edge after it; one pair when the bend is
  // smooth.
  std::vector<std::uint32_t> ending(n), starting(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Normal2 before = edge[(i + n - 1) % n], after = edge[i];
    if (before.x * after.x + before.y * after.y >= kSmoothCosine) {
      float nx = before.x + after.x, ny = before.y + after.y;
      const float len = std::hypot(nx, ny);
      // Normals that pass the cosine test add up to a length of at least about 1.88, so this never
      // divides by zero. A zero-length edge has a zero normal and takes the other branch.
      nx /= len;
      ny /= len;
      ending[i] = starting[i] = mesh.Add(Vertex(p[i], half, nx, ny, 0.0f));
      // The back vertex must directly follow its front one, since the wall loop finds it as index
      // + 1.
      mesh.Add(Vertex(p[i], -half, nx, ny, 0.0f));
    } else {
      ending[i] = mesh.Add(Vertex(p[i], half, before.x, before.y, 0.0f));
      mesh.Add(Vertex(p[i], -half, before.x, before.y, 0.0f));
      starting[i] = mesh.Add(Vertex(p[i], half, after.x, after.y, 0.0f));
      mesh.Add(Vertex(p[i], -half, after.x, after.y, 0.0f));
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t frontA = starting[i], backA = starting[i] + 1;
    // The modulo joins the last point to the first and closes the wall. A square has four sharp
    // corners and so gets 16 wall vertices and 8 triangles.
    const std::uint32_t frontB = ending[(i + 1) % n], backB = ending[(i + 1) % n] + 1;
    mesh.AddTriangle(frontA, backA, backB);
    mesh.AddTriangle(frontA, backB, frontB);
  }
}

}  // namespace

MeshData ExtrudeShape(const GlyphShape& outline, float depth) {
  const GlyphShape shape = FilledBoundary(outline);
  MeshData mesh;
  const float half = depth * 0.5f;
  AddCaps(shape, half, mesh);
  for (const Contour& c : shape.contours) AddWalls(c, half, mesh);
  return mesh;
}

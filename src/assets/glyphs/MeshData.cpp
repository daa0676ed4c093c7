/*
 * Collects vertices and triangles into growing arrays and adjusts finished meshes. Add returns the
 * index that AddTriangle takes, and BoundsOf gives CentreMesh and MapFrontTexture the extent they
 * work from.
 */
#include "assets/glyphs/MeshData.h"

#include <algorithm>

std::uint32_t MeshData::Add(const MeshVertex& v) {
  vertices.push_back(v);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

MeshBounds BoundsOf(const MeshData& mesh) {
  MeshBounds b{{0, 0, 0}, {0, 0, 0}};
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    for (int k = 0; k < 3; ++k) {
      const float v = mesh.vertices[i].position[k];
      // The first vertex replaces the zero start values, so a mesh spanning x 5 to 9 gets minimum
      // 5, not 0.
      b.min[k] = i == 0 ? v : std::min(b.min[k], v);
      b.max[k] = i == 0 ? v : std::max(b.max[k], v);
    }
  }
  return b;
}

void CentreMesh(MeshData& mesh) {
  const MeshBounds b = BoundsOf(mesh);
  for (MeshVertex& v : mesh.vertices)
    for (int k = 0; k < 3; ++k) v.position[k] -= (b.min[k] + b.max[k]) * 0.5f;
}

void MapFrontTexture(MeshData& mesh) {
  const MeshBounds b = BoundsOf(mesh);
  // The floor avoids dividing by zero when the mesh is flat along an axis.
  const float w = std::max(b.max[0] - b.min[0], 1e-6f), h = std::max(b.max[1] - b.min[1], 1e-6f);
  for (MeshVertex& v : mesh.vertices) {
    v.st[0] = (v.position[0] - b.min[0]) / w;
    v.st[1] = (v.position[1] - b.min[1]) / h;
  }
}

/*
 * Converts built meshes into Mesh objects. StoredMesh flattens the vertex structs into separate
 * float arrays, assigns them to the mesh, then derives the bounds, centre and radius.
 * AppendStoredMeshes does this for a list, handing each finished mesh to the set and stopping at
 * the first failure.
 */
#include "assets/glyphs/StoredMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "assets/PrimitiveKind.h"

namespace {
constexpr std::uint32_t kStoredMeshFlags = kMeshPositions | kMeshNormals | kMeshTexCoords | kMeshTexCoords2;
}  // namespace

std::unique_ptr<Mesh> StoredMesh(const MeshData& data) {
  auto mesh = std::make_unique<Mesh>();
  mesh->SetName(data.name.c_str());
  mesh->primitiveKind = kPrimitiveTriangles;
  mesh->flags = kStoredMeshFlags;
  std::vector<float> positions, normals, st, corners;
  double sum[3] = {0, 0, 0};
  for (const MeshVertex& v : data.vertices) {
    positions.insert(positions.end(), v.position, v.position + 3);
    normals.insert(normals.end(), v.normal, v.normal + 3);
    st.insert(st.end(), v.st, v.st + 2);
    for (int k = 0; k < 3; ++k) sum[k] += v.position[k];
  }
  // Repeats the vertex normal for each triangle corner in index order, so two triangles give 18
  // floats. Each index must be below the vertex count.
  for (std::uint32_t i : data.indices)
    corners.insert(corners.end(), data.vertices[i].normal, data.vertices[i].normal + 3);
  // Counts are in array elements, not vertices: 4 vertices give 12 position floats and 8 texture
  // floats.
  auto count = [](const auto& v) { return static_cast<std::uint32_t>(v.size()); };
  if (!mesh->positions.Assign(positions.data(), count(positions)) ||
      !mesh->normals.Assign(normals.data(), count(normals)) || !mesh->texCoords.Assign(st.data(), count(st)) ||
      !mesh->texCoords2.Assign(st.data(), count(st)) ||
      !mesh->indices.Assign(data.indices.data(), count(data.indices)) ||
      !mesh->cornerNormals.Assign(corners.data(), count(corners)))
    return nullptr;
  mesh->UpdateBounds();
  // Dividing by 1 for an empty mesh puts its centre at the origin instead of computing 0 / 0.
  const double n = data.vertices.empty() ? 1.0 : static_cast<double>(data.vertices.size());
  mesh->centre.Set(static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n));
  float radius = 0.0f;
  for (const MeshVertex& v : data.vertices) {
    const float dx = v.position[0] - mesh->centre.x, dy = v.position[1] - mesh->centre.y,
                dz = v.position[2] - mesh->centre.z;
    radius = std::max(radius, std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  // Copies the float's bytes unchanged, without numeric conversion, so a reader must take them
  // back as a float.
  std::memcpy(&mesh->extraValue, &radius, sizeof radius);
  return mesh;
}

bool AppendStoredMeshes(const std::vector<MeshData>& meshes, MeshSet& set) {
  for (const MeshData& data : meshes) {
    std::unique_ptr<Mesh> mesh = StoredMesh(data);
    if (!mesh) return false;
    set.Append(std::move(mesh));
  }
  return true;
}

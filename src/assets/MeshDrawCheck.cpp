/*
 * Decides whether a mesh's indices stay inside its flagged arrays, by testing each one against the
 * shortest of those arrays.
 */
#include "assets/MeshDrawCheck.h"

#include <cstdint>

#include "assets/PrimitiveKind.h"

bool MeshIsDrawable(const Mesh& mesh) {
  // The draw call takes the index count as a signed number, hence the upper limit.
  if (!FindPrimitiveKind(mesh.primitiveKind) || mesh.indices.Length() > INT32_MAX) {
    return false;
  }
  struct DrawnArray {
    std::uint32_t flag;
    const StoredArray<float>* array;
    std::uint32_t perVertex;
  };
  const DrawnArray drawn[] = {
      {kMeshPositions, &mesh.positions, 3},
      {kMeshTexCoords, &mesh.texCoords, 2},
      {kMeshNormals, &mesh.normals, 3},
      {kMeshColors, &mesh.colors, 3},
  };
  bool anyArray = false;
  std::uint32_t vertices = UINT32_MAX;
  for (const DrawnArray& entry : drawn) {
    if (mesh.flags & entry.flag) {
      anyArray = true;
      const std::uint32_t held = entry.array->Length() / entry.perVertex;
      // With 12 position and 6 texture values, 4 and 3 vertices are held, so index 3 fails.
      vertices = held < vertices ? held : vertices;
    }
  }
  // With none of these arrays flagged there is no vertex data for an index to overrun.
  if (!anyArray) {
    return true;
  }
  for (std::uint32_t i = 0; i < mesh.indices.Length(); ++i) {
    if (mesh.indices[i] >= vertices) {
      return false;
    }
  }
  return true;
}

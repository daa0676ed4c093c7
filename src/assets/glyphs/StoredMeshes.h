#pragma once
// Built meshes in the program's own mesh form, as the mesh-set records hold
// them: triangles with positions, normals and two sets of texture
// coordinates, corner normals, exact bounds, the mean position as centre and
// the largest distance from it as extra value.

#include <memory>
#include <vector>

#include "assets/Mesh.h"
#include "assets/MeshSet.h"
#include "assets/glyphs/MeshData.h"

// Null when a stored array cannot be had; the vectors it fills on the way
// throw std::bad_alloc when memory runs out.
std::unique_ptr<Mesh> StoredMesh(const MeshData& data);

// Appends every mesh to the set; false (the set holding those before the
// failing one) when a mesh cannot be stored.
bool AppendStoredMeshes(const std::vector<MeshData>& meshes, MeshSet& set);

#pragma once
// The art in the program's stored forms, through the program's own writers:
// texture records and mesh-set records, and the compressed container around
// either.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/glyphs/Image.h"
#include "assets/glyphs/MeshData.h"

using Bytes = std::vector<std::uint8_t>;

// The texture record of a picture under a stored name ("" for none). Empty
// on failure.
Bytes TextureRecordBytes(const Image& image, const std::string& name);

// The mesh-set record of meshes, each stored as triangles with positions,
// normals and two sets of texture coordinates, corner normals, exact bounds,
// the mean position as centre and the largest distance from it as extra
// value. Empty on failure.
Bytes MeshSetRecordBytes(const std::vector<MeshData>& meshes);

// The container of a payload: 8 header bytes (length 8, format 1,
// compressed, reserved 0xCC, inflated size) and the zlib stream of the payload
// at a fixed level, so that the same payload always gives the same bytes.
Bytes ContainerBytes(const Bytes& payload);

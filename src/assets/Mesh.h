#pragma once
// An indexed mesh held in client arrays, and its stored form, the mesh record:
//   u32 primitive kind, u32 flags, texture name slots 0 and 1 and the mesh
//   name (16 zero-padded bytes each), bounds minimum, bounds maximum and
//   centre (3 x f32 each), a 32-bit extra value, then seven stored arrays:
//   positions, normals, texture coordinates, second texture coordinates,
//   colours (f32), indices (u32), corner normals (f32).
// Serialize reads and writes that record. The building operations make the
// one-quad and many-quad meshes of flat glyphs and text; a mesh for a record
// is filled through its public arrays.
//
// The texture slots refer to textures owned by the texture cache; a mesh
// never owns or draws them.

#include <cstdint>
#include <string>

#include "assets/SerializableObject.h"
#include "assets/StoredArray.h"
#include "assets/Vector3.h"

class Texture;

// Which vertex arrays a mesh uses (its flags).
inline constexpr std::uint32_t kMeshPositions = 1;
inline constexpr std::uint32_t kMeshNormals = 2;
inline constexpr std::uint32_t kMeshTexCoords = 4;
inline constexpr std::uint32_t kMeshTexCoords2 = 8;
inline constexpr std::uint32_t kMeshColors = 16;

inline constexpr std::uint32_t kMeshNameBytes = 16;
inline constexpr std::uint32_t kMeshTextureSlots = 2;
// Kind, flags, three names, three vectors and the extra value.
inline constexpr std::uint32_t kMeshRecordHeaderBytes = 96;

class Mesh final : public SerializableObject {
 public:
  Mesh();

  // Sets the flags to positions only and sizes the positions to 3 x count;
  // then sizes and flags each requested array (normals 3, texture coordinates
  // 2, colours 3, second texture coordinates 2 per vertex). Arrays not asked
  // for keep their data but lose their flag. Sized arrays hold zeros.
  HRESULT AllocateVertices(std::uint32_t count, bool withNormals, bool withTexCoords, bool withColors,
                           bool withTexCoords2);
  // Sizes the indices for count primitives of a kind, and the corner normals
  // to 3 per index entry; stores the kind. A kind above 9 gives E_INVALIDARG.
  HRESULT AllocatePrimitives(std::uint32_t kind, std::uint32_t count);
  // Texture coordinates (s, t) and position (x, y, z) of vertex i.
  // E_INVALIDARG when i lies beyond the arrays.
  HRESULT SetVertex(std::uint32_t i, float s, float t, float x, float y, float z);
  // Index entries 4q to 4q + 3. E_INVALIDARG when they lie beyond the array.
  HRESULT SetQuadIndices(std::uint32_t q, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  // Sets bounds minimum and maximum to the extent of the positions.
  void UpdateBounds();

  // The mesh name (at most 16 characters) and its setter, which truncates.
  std::string Name() const;
  void SetName(const char* name);

  // Texture name slots (0 or 1): a null name gives E_POINTER, a slot above
  // 1 E_FAIL. A name different from the stored one clears the slot's texture.
  HRESULT SetTextureName(const char* name, std::uint32_t slot);
  // The slot's name (empty for a slot above 1).
  std::string TextureName(std::uint32_t slot) const;
  Texture* TextureRef(std::uint32_t slot) const { return slot < kMeshTextureSlots ? textures_[slot] : nullptr; }
  HRESULT SetTextureRef(Texture* texture, std::uint32_t slot);
  // Forgets the slot's texture (the cache still owns it).
  void ClearTextureRef(std::uint32_t slot);

  // The number of vertices the positions hold.
  std::uint32_t VertexCount() const { return positions.Length() / 3; }

  HRESULT Serialize(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t bufferSize,
                    std::uint32_t* sizeCounter, bool countOnly) override;

  std::uint32_t primitiveKind = 0;     // 0 to 9, see PrimitiveKind.h
  std::uint32_t flags = 0;             // kMesh... bits: which arrays are drawn
  StoredArray<float> positions;        // x, y, z per vertex
  StoredArray<float> normals;          // 3 per vertex
  StoredArray<float> texCoords;        // s, t per vertex
  StoredArray<float> texCoords2;       // 2 per vertex; carried, never drawn
  StoredArray<float> colors;           // red, green, blue per vertex, 0 to 1
  StoredArray<std::uint32_t> indices;  // vertex numbers grouped by primitive
  StoredArray<float> cornerNormals;    // 3 per index entry; carried, never drawn
  Vector3 boundsMin{0, 0, 0};          // smallest x, y, z of the positions
  Vector3 boundsMax{0, 0, 0};          // largest x, y, z of the positions
  Vector3 centre{0, 0, 0};             // a point near the mean position, as stored
  std::uint32_t extraValue = 0;        // carried unchanged (an f32's bits in stored meshes)

 private:
  HRESULT Transfer(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t bufferSize);
  std::uint32_t StoredLength();

  Texture* textures_[kMeshTextureSlots] = {nullptr, nullptr};
  char textureNames_[kMeshTextureSlots][kMeshNameBytes] = {};
  char name_[kMeshNameBytes] = {};
};

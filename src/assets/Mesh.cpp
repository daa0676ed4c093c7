/*
 * Sizes, fills and stores the arrays of a mesh. AllocateVertices and AllocatePrimitives have to
 * come first, since SetVertex and SetQuadIndices write only inside what is already sized, and
 * UpdateBounds reads the positions as they stand when it is called. Names live in fixed fields
 * that go into the record as they lie. One Transfer routine serves both reading and writing, with
 * the cursor deciding which way the bytes move.
 */
#include "assets/Mesh.h"

#include <cstring>

#include "assets/PrimitiveKind.h"
#include "assets/RecordCursor.h"

namespace {

// A name that fills all 16 bytes has no terminating zero, so the search for one is capped at the
// field.
std::string FieldText(const char (&field)[kMeshNameBytes]) {
  return std::string(field, strnlen(field, kMeshNameBytes));
}

void CopyField(char (&field)[kMeshNameBytes], const char* text) {
  std::uint32_t i = 0;
  for (; i < kMeshNameBytes && text[i] != '\0'; ++i) {
    field[i] = text[i];
  }
  // Zeroes the rest so that fields can be compared and stored whole, with no old bytes behind the
  // text.
  for (; i < kMeshNameBytes; ++i) {
    field[i] = '\0';
  }
}

// Takes a 64-bit count so that a product too large for 32 bits is refused here instead of wrapping
// to a small size.
bool SizeArray(StoredArray<float>& array, std::uint64_t count) {
  return count <= UINT32_MAX && array.Resize(static_cast<std::uint32_t>(count));
}

}  // namespace

Mesh::Mesh() = default;

HRESULT Mesh::AllocateVertices(std::uint32_t count, bool withNormals, bool withTexCoords, bool withColors,
                               bool withTexCoords2) {
  struct Request {
    bool wanted;
    StoredArray<float>* array;
    std::uint32_t perVertex;
    std::uint32_t flag;
  };
  const Request requests[] = {
      {true, &positions, 3, kMeshPositions},
      {withNormals, &normals, 3, kMeshNormals},
      {withTexCoords, &texCoords, 2, kMeshTexCoords},
      {withColors, &colors, 3, kMeshColors},
      {withTexCoords2, &texCoords2, 2, kMeshTexCoords2},
  };
  flags = 0;
  HRESULT result = S_OK;
  for (const Request& request : requests) {
    if (!request.wanted) {
      continue;
    }
    if (SizeArray(*request.array, std::uint64_t{count} * request.perVertex)) {
      flags |= request.flag;
    } else {
      // A failed array ends empty and unflagged, but the loop goes on, so the others may be sized
      // and flagged even when E_OUTOFMEMORY is returned.
      request.array->Clear();
      result = E_OUTOFMEMORY;
    }
  }
  return result;
}

HRESULT Mesh::AllocatePrimitives(std::uint32_t kind, std::uint32_t count) {
  const PrimitiveKindInfo* info = FindPrimitiveKind(kind);
  if (!info) {
    return E_INVALIDARG;
  }
  // For example, 3 triangles in a strip (kind 5) take 1 x 3 + 2 = 5 entries, and so 15 corner
  // normal values.
  const std::uint64_t entries = std::uint64_t{info->indicesPerPrimitive} * count + info->extraIndices;
  primitiveKind = kind;
  // The limit keeps the tripled count for the corner normals within 32 bits.
  if (entries > UINT32_MAX / 3 || !indices.Resize(static_cast<std::uint32_t>(entries))) {
    indices.Clear();
    cornerNormals.Clear();
    return E_OUTOFMEMORY;
  }
  if (!SizeArray(cornerNormals, entries * 3)) {
    cornerNormals.Clear();
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT Mesh::SetVertex(std::uint32_t i, float s, float t, float x, float y, float z) {
  // Both arrays must reach vertex i, so sized positions without texture coordinates are not
  // enough.
  if (i >= VertexCount() || i >= texCoords.Length() / 2) {
    return E_INVALIDARG;
  }
  texCoords[2 * i] = s;
  texCoords[2 * i + 1] = t;
  positions[3 * i] = x;
  positions[3 * i + 1] = y;
  positions[3 * i + 2] = z;
  return S_OK;
}

HRESULT Mesh::SetQuadIndices(std::uint32_t q, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Dividing the length, rather than multiplying q, keeps the test from overflowing; 8 entries
  // allow q to be 0 or 1.
  if (q >= indices.Length() / 4) {
    return E_INVALIDARG;
  }
  indices[4 * q] = a;
  indices[4 * q + 1] = b;
  indices[4 * q + 2] = c;
  indices[4 * q + 3] = d;
  return S_OK;
}

void Mesh::UpdateBounds() {
  const std::uint32_t count = VertexCount();
  if (count == 0) {
    boundsMin.Set(0, 0, 0);
    boundsMax.Set(0, 0, 0);
    return;
  }
  // Starting from vertex 0 instead of zero gives true bounds to a mesh that lies wholly on one
  // side of the origin.
  boundsMin.Set(positions[0], positions[1], positions[2]);
  boundsMax = boundsMin;
  for (std::uint32_t v = 1; v < count; ++v) {
    for (int axis = 0; axis < 3; ++axis) {
      const float value = positions[3 * v + static_cast<std::uint32_t>(axis)];
      if (value < boundsMin[axis]) {
        boundsMin[axis] = value;
      }
      if (value > boundsMax[axis]) {
        boundsMax[axis] = value;
      }
    }
  }
}

std::string Mesh::Name() const { return FieldText(name_); }

void Mesh::SetName(const char* name) { CopyField(name_, name ? name : ""); }

HRESULT Mesh::SetTextureName(const char* name, std::uint32_t slot) {
  if (!name) {
    return E_POINTER;
  }
  if (slot >= kMeshTextureSlots) {
    return E_FAIL;
  }
  char field[kMeshNameBytes];
  CopyField(field, name);
  // Compares the truncated, padded forms, so names that agree in their first 16 characters count
  // as the same and keep the texture.
  if (std::memcmp(field, textureNames_[slot], kMeshNameBytes) != 0) {
    textures_[slot] = nullptr;
  }
  std::memcpy(textureNames_[slot], field, kMeshNameBytes);
  return S_OK;
}

std::string Mesh::TextureName(std::uint32_t slot) const {
  return slot < kMeshTextureSlots ? FieldText(textureNames_[slot]) : std::string();
}

HRESULT Mesh::SetTextureRef(Texture* texture, std::uint32_t slot) {
  if (!texture) {
    return E_POINTER;
  }
  if (slot >= kMeshTextureSlots) {
    return E_FAIL;
  }
  textures_[slot] = texture;
  return S_OK;
}

void Mesh::ClearTextureRef(std::uint32_t slot) {
  if (slot < kMeshTextureSlots) {
    textures_[slot] = nullptr;
  }
}

std::uint32_t Mesh::StoredLength() {
  // Has to match the bytes Transfer moves, because a cursor steps over a nested mesh by its stored
  // length.
  return kMeshRecordHeaderBytes + positions.StoredLength() + normals.StoredLength() + texCoords.StoredLength() +
         texCoords2.StoredLength() + colors.StoredLength() + indices.StoredLength() + cornerNormals.StoredLength();
}

HRESULT Mesh::Serialize(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t bufferSize,
                        std::uint32_t* sizeCounter, bool countOnly) {
  return SerializeFramed(
      countOnly, sizeCounter, [&] { return Transfer(direction, buffer, bufferSize); }, [&] { return StoredLength(); });
}

HRESULT Mesh::Transfer(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t bufferSize) {
  // A null buffer for reading goes on to the cursor, which then has no bytes to give, and ends as
  // E_INVALIDARG.
  if (direction != kSerializeRead && !buffer) {
    return E_POINTER;
  }
  RecordCursor cursor(direction, buffer, bufferSize);
  // The order here is the record layout: 2 x 4 + 3 x 16 + 3 x 12 + 4 = 96 header bytes.
  if (!cursor.U32(primitiveKind) || !cursor.U32(flags) || !cursor.Bytes(textureNames_[0], kMeshNameBytes) ||
      !cursor.Bytes(textureNames_[1], kMeshNameBytes) || !cursor.Bytes(name_, kMeshNameBytes) ||
      !cursor.Vector(boundsMin) || !cursor.Vector(boundsMax) || !cursor.Vector(centre) || !cursor.U32(extraValue)) {
    return E_INVALIDARG;
  }
  // The pointers belonged to the names just overwritten, so a read drops them; a write leaves them
  // alone.
  if (cursor.Reading()) {
    textures_[0] = nullptr;
    textures_[1] = nullptr;
  }
  SerializableObject* arrays[] = {&positions, &normals, &texCoords, &texCoords2, &colors, &indices, &cornerNormals};
  for (SerializableObject* array : arrays) {
    const HRESULT result = cursor.Nested(*array);
    if (FAILED(result)) {
      return result;
    }
  }
  return S_OK;
}

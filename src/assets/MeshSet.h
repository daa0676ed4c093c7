#pragma once
// An ordered list of owned meshes, and its stored form:
//   "#", version 1, u32 number of meshes, then that many mesh records.
// Serialize reads and writes it. Reading appends the meshes read after those
// already held; a wrong marker or a version above 1 gives E_FAIL before
// anything changes, and a record that cannot be read leaves the set as it was
// before the read and returns that record's failure (E_OUTOFMEMORY when memory
// runs out).

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/Mesh.h"
#include "assets/SerializableObject.h"

class RecordCursor;

inline constexpr std::uint8_t kMeshSetMarker = '#';
inline constexpr std::uint8_t kMeshSetVersion = 1;
// Marker, version and mesh count.
inline constexpr std::uint32_t kMeshSetHeaderBytes = 6;

class MeshSet final : public SerializableObject {
 public:
  std::uint32_t Count() const { return static_cast<std::uint32_t>(meshes_.size()); }
  // The mesh at a 0-based position; null beyond the end.
  Mesh* MeshAt(std::uint32_t position) const;
  // Takes ownership of a mesh and puts it at the end.
  void Append(std::unique_ptr<Mesh> mesh);

  HRESULT Serialize(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t bufferSize,
                    std::uint32_t* sizeCounter, bool countOnly) override;

 private:
  HRESULT Read(std::uint8_t* buffer, std::uint32_t bufferSize);
  HRESULT ReadMeshes(RecordCursor& cursor, std::uint32_t count);
  HRESULT Write(std::uint8_t* buffer, std::uint32_t bufferSize);

  std::vector<std::unique_ptr<Mesh>> meshes_;
};

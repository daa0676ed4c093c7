#pragma once
// The base of every stored asset object (textures, meshes, mesh sets, stored
// arrays). Serialize reads the object from its stored form or writes it into
// one; SerializedSize measures that form, and AssignFrom copies an object by
// writing it out and reading it back.

#include <cstdint>

#include "COMMON/PortableTypes.h"

// Direction of Serialize: 0 reads the object from the buffer, any other value
// writes it into the buffer.
using SerializeDirection = std::uint8_t;
inline constexpr SerializeDirection kSerializeRead = 0;
inline constexpr SerializeDirection kSerializeWrite = 1;

class SerializableObject {
 public:
  SerializableObject() = default;
  SerializableObject(const SerializableObject&) = delete;
  SerializableObject& operator=(const SerializableObject&) = delete;
  virtual ~SerializableObject();

  // Makes this object a copy of other through other's stored form.
  virtual HRESULT AssignFrom(SerializableObject& other);

  // Reads (direction 0) or writes the object's stored form at buffer, which
  // holds bufferSize bytes. Readers never look past bufferSize and refuse a
  // record that does not fit. The length of the stored form is added to
  // *sizeCounter when it is given. With countOnly nothing is read or written
  // and buffer may be null: only the length is added. Negative = failure.
  virtual HRESULT Serialize(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t bufferSize,
                            std::uint32_t* sizeCounter, bool countOnly);
};

// The byte length of the object's stored form as it would be written now.
std::uint32_t SerializedSize(SerializableObject& object);

// The frame every Serialize shares: transfer the stored form unless only
// counting, then add its length to the counter when one is given.
template <typename Transfer, typename StoredLength>
HRESULT SerializeFramed(bool countOnly, std::uint32_t* sizeCounter, Transfer transfer, StoredLength storedLength) {
  if (!countOnly) {
    const HRESULT result = transfer();
    if (FAILED(result)) {
      return result;
    }
  }
  if (sizeCounter) {
    *sizeCounter += storedLength();
  }
  return S_OK;
}

#pragma once
// Walks through one stored record, reading or writing its little-endian fields
// in order, and never beyond the bytes the record was given: a field that does
// not fit makes the transfer fail instead of touching memory past the buffer.
// Contained objects are transferred through their own Serialize and stepped
// over by their stored length.

#include <bit>
#include <cstdint>

#include "assets/SerializableObject.h"
#include "assets/Vector3.h"

static_assert(std::endian::native == std::endian::little,
              "stored records are little-endian and are copied as they lie in memory");

class RecordCursor {
 public:
  RecordCursor(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t size);

  bool Reading() const { return reading_; }
  std::uint32_t Remaining() const { return remaining_; }
  std::uint8_t* Here() const { return here_; }

  // Moves count bytes between the record and memory; false when fewer remain.
  bool Bytes(void* memory, std::uint32_t count);
  bool U8(std::uint8_t& value) { return Bytes(&value, sizeof value); }
  bool U32(std::uint32_t& value) { return Bytes(&value, sizeof value); }
  bool F32(float& value) { return Bytes(&value, sizeof value); }
  bool Vector(Vector3& value);
  // Steps over count bytes; false when fewer remain.
  bool Skip(std::uint32_t count);

  // Transfers a contained object at the current place and steps past it.
  HRESULT Nested(SerializableObject& object);

  // A record's marker byte and version byte. Writing stores the given ones;
  // reading is true when the marker is the expected one and the version, read
  // as signed, is not newer than the known one.
  bool RecordHeader(std::uint8_t expectedMarker, std::uint8_t knownVersion);

 private:
  bool reading_;
  std::uint8_t* here_;
  std::uint32_t remaining_;
};

/*
 * Moves fields between memory and a record while counting down the bytes left. Bytes copies in the
 * cursor's direction and advances through Skip; a field that does not fit changes neither the
 * place nor the count. Nested lets an object transfer itself and then steps past it.
 */
#include "assets/RecordCursor.h"

#include <cstring>

// A null buffer counts as zero bytes, whatever size was given.
RecordCursor::RecordCursor(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t size)
    : reading_(direction == kSerializeRead), here_(buffer), remaining_(buffer ? size : 0) {}

bool RecordCursor::Bytes(void* memory, std::uint32_t count) {
  if (count > remaining_) {
    return false;
  }
  if (count > 0) {
    if (reading_) {
      std::memcpy(memory, here_, count);
    } else {
      std::memcpy(here_, memory, count);
    }
  }
  return Skip(count);
}

bool RecordCursor::Vector(Vector3& value) { return F32(value.x) && F32(value.y) && F32(value.z); }

bool RecordCursor::Skip(std::uint32_t count) {
  if (count > remaining_) {
    return false;
  }
  if (count > 0) {
    here_ += count;
    remaining_ -= count;
  }
  return true;
}

HRESULT RecordCursor::Nested(SerializableObject& object) {
  const HRESULT result =
      object.Serialize(reading_ ? kSerializeRead : kSerializeWrite, here_, remaining_, nullptr, false);
  if (FAILED(result)) {
    return result;
  }
  // The size is asked after the transfer, because an object being read has its final length only
  // then.
  return Skip(SerializedSize(object)) ? result : E_INVALIDARG;
}

bool RecordCursor::RecordHeader(std::uint8_t expectedMarker, std::uint8_t knownVersion) {
  // Writing sends these preset values, so the comparisons then hold; reading overwrites them. A
  // version byte of 255 reads as -1 and passes as not newer.
  std::uint8_t marker = expectedMarker;
  std::uint8_t version = knownVersion;
  return U8(marker) && U8(version) && marker == expectedMarker &&
         static_cast<std::int8_t>(version) <= static_cast<std::int8_t>(knownVersion);
}

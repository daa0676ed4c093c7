/*
 * Copies an object by measuring its stored form, writing it to a temporary buffer and reading it
 * back, so only what that form holds is carried over. The base Serialize refuses, so a storable
 * type must override it.
 */
#include "assets/SerializableObject.h"

#include <memory>
#include <new>

SerializableObject::~SerializableObject() = default;

HRESULT SerializableObject::AssignFrom(SerializableObject& other) {
  const std::uint32_t size = SerializedSize(other);
  std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size == 0 ? 1 : size]);
  if (!buffer) {
    return E_OUTOFMEMORY;
  }
  if (FAILED(other.Serialize(kSerializeWrite, buffer.get(), size, nullptr, false))) {
    return E_FAIL;
  }
  return Serialize(kSerializeRead, buffer.get(), size, nullptr, false);
}

HRESULT SerializableObject::Serialize(SerializeDirection, std::uint8_t*, std::uint32_t, std::uint32_t*, bool) {
  return E_NOTIMPL;
}

std::uint32_t SerializedSize(SerializableObject& object) {
  std::uint32_t size = 0;
  object.Serialize(kSerializeWrite, nullptr, 0, &size, true);
  return size;
}

#pragma once
// Test helpers that build stored forms and containers in memory.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "assets/ResourceContainer.h"
#include "assets/SerializableObject.h"

using Bytes = std::vector<std::uint8_t>;

// The stored form of an object, as its writer produces it.
inline Bytes StoredForm(SerializableObject& object) {
  Bytes bytes(SerializedSize(object));
  EXPECT_EQ(object.Serialize(kSerializeWrite, bytes.data(), static_cast<std::uint32_t>(bytes.size()), nullptr, false),
            S_OK);
  return bytes;
}

// A container around a payload, zlib-compressed or stored as is, stating
// inflatedSize (the payload's own size unless given).
inline Bytes MakeContainer(const Bytes& payload, bool compressed, std::uint32_t statedSize = UINT32_MAX) {
  std::uint8_t header[kContainerHeaderLength];
  WriteContainerHeader(statedSize == UINT32_MAX ? static_cast<std::uint32_t>(payload.size()) : statedSize, compressed,
                       header);
  uLongf bodySize =
      compressed ? compressBound(static_cast<uLong>(payload.size())) : static_cast<uLongf>(payload.size());
  Bytes container(kContainerHeaderLength + bodySize);
  std::memcpy(container.data(), header, kContainerHeaderLength);
  if (compressed) {
    EXPECT_EQ(compress2(container.data() + kContainerHeaderLength, &bodySize, payload.data(),
                        static_cast<uLong>(payload.size()), 9),
              Z_OK);
  } else if (!payload.empty()) {
    std::memcpy(container.data() + kContainerHeaderLength, payload.data(), payload.size());
  }
  container.resize(kContainerHeaderLength + bodySize);
  return container;
}

inline void PutU32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

inline void AppendU32(Bytes& bytes, std::uint32_t value) {
  const std::size_t at = bytes.size();
  bytes.resize(at + sizeof value);
  PutU32(bytes, at, value);
}

inline HRESULT ReadInto(SerializableObject& object, Bytes& bytes) {
  return object.Serialize(kSerializeRead, bytes.data(), static_cast<std::uint32_t>(bytes.size()), nullptr, false);
}

/*
 * Turns a container in memory into an object: the header is checked, the payload is inflated when
 * flagged, and the plain bytes go to the object's Serialize. Inflated data lives in a temporary
 * buffer that is freed when DecodeContainer returns.
 */
#include "assets/ResourceContainer.h"

#include <zlib.h>

#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr std::uint32_t kMinimumHeaderBytes = 8;
// No deflate stream expands by more than 1032 to 1; a stated size beyond that
// cannot be produced by the payload and is refused before it is allocated.
constexpr std::uint64_t kMaxInflateRatio = 1032;
constexpr std::uint64_t kInflateSlack = 1024;

HRESULT ZlibResult(int status) {
  switch (status) {
    case Z_MEM_ERROR: return E_OUTOFMEMORY;
    case Z_BUF_ERROR:
    case Z_DATA_ERROR: return E_INVALIDARG;
    default: return E_FAIL;
  }
}

}  // namespace

bool ParseContainerHeader(const std::uint8_t* bytes, std::uint32_t size, ContainerHeader& header) {
  if (!bytes || size < kMinimumHeaderBytes) {
    return false;
  }
  header.headerLength = bytes[0];
  header.format = bytes[1];
  header.compressed = bytes[2];
  header.reserved = bytes[3];
  // Copying avoids a misaligned read and takes the bytes in host order: 00 01 00 00 gives 256 on a
  // little-endian machine.
  std::memcpy(&header.inflatedSize, bytes + 4, sizeof header.inflatedSize);
  // A header longer than 8 bytes is accepted and its extra bytes are skipped. A length equal to
  // size leaves an empty payload.
  return header.headerLength >= kMinimumHeaderBytes && header.headerLength <= size;
}

void WriteContainerHeader(std::uint32_t inflatedSize, bool compressed, std::uint8_t (&out)[kContainerHeaderLength]) {
  out[0] = kContainerHeaderLength;
  out[1] = kContainerFormat;
  out[2] = compressed ? kContainerCompressed : 0;
  out[3] = kContainerReserved;
  std::memcpy(out + 4, &inflatedSize, sizeof inflatedSize);
}

HRESULT DecodeContainer(SerializableObject* object, const std::uint8_t* bytes, std::uint32_t size) {
  if (!object || !bytes) {
    return E_POINTER;
  }
  ContainerHeader header;
  if (!ParseContainerHeader(bytes, size, header)) {
    return E_INVALIDARG;
  }
  const std::uint8_t* payload = bytes + header.headerLength;
  const std::uint32_t payloadSize = size - header.headerLength;
  // The stated inflated size is not consulted for a payload stored as is.
  if (header.compressed == 0) {
    // Reading never writes into its buffer.
    return object->Serialize(kSerializeRead, const_cast<std::uint8_t*>(payload), payloadSize, nullptr, false);
  }
  // The 64-bit ratio keeps the product from wrapping. A 10-byte payload may state at most 10 *
  // 1032 + 1024 = 11344 bytes.
  if (header.inflatedSize > payloadSize * kMaxInflateRatio + kInflateSlack) {
    return E_INVALIDARG;
  }
  const std::size_t capacity = header.inflatedSize == 0 ? 1 : std::size_t{header.inflatedSize};
  std::unique_ptr<std::uint8_t[]> inflated(new (std::nothrow) std::uint8_t[capacity]);
  if (!inflated) {
    return E_OUTOFMEMORY;
  }
  // Goes in as the room available and comes back as the bytes produced. A stream that yields less
  // than stated is accepted, and the object is given the smaller count.
  uLongf produced = header.inflatedSize;
  const int status = uncompress(inflated.get(), &produced, payload, payloadSize);
  if (status != Z_OK) {
    return ZlibResult(status);
  }
  return object->Serialize(kSerializeRead, inflated.get(), static_cast<std::uint32_t>(produced), nullptr, false);
}

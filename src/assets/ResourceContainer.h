#pragma once
// The container every embedded asset (and every ".tex" file) is kept in:
//   byte 0: header length h (the payload starts at h; 8 in stored containers)
//   byte 1: format (1; not examined), byte 2: compressed flag (0 = payload
//   stored as is, otherwise one zlib stream), byte 3: reserved (0xCC),
//   bytes 4-7: u32 size of the payload after inflating,
//   then the payload: the stored form of one object.
// DecodeContainer reads a container held in memory into any stored object.
// The program writes no containers; WriteContainerHeader exists for the tool
// that makes them.

#include <cstdint>

#include "assets/SerializableObject.h"

inline constexpr std::uint8_t kContainerHeaderLength = 8;
inline constexpr std::uint8_t kContainerFormat = 1;
inline constexpr std::uint8_t kContainerCompressed = 1;
inline constexpr std::uint8_t kContainerReserved = 0xCC;

struct ContainerHeader {
  std::uint8_t headerLength;   // offset of the payload
  std::uint8_t format;         // not examined when reading
  std::uint8_t compressed;     // 0 = payload as is, otherwise zlib
  std::uint8_t reserved;       // not examined
  std::uint32_t inflatedSize;  // payload bytes after inflating
};

// Reads the header of a container; false when the bytes cannot hold it or
// its header length points beyond them.
bool ParseContainerHeader(const std::uint8_t* bytes, std::uint32_t size, ContainerHeader& header);

// Writes the 8 header bytes of a stored container whose payload inflates to
// inflatedSize bytes.
void WriteContainerHeader(std::uint32_t inflatedSize, bool compressed, std::uint8_t (&out)[kContainerHeaderLength]);

// Decodes one container into object. Result codes: E_POINTER for a null
// object or bytes; E_INVALIDARG for a header that does not fit, a corrupt
// zlib stream or one that inflates to more than the stated size (or a stated
// size that no stream of that length can reach); E_OUTOFMEMORY; otherwise
// the object's reading result.
HRESULT DecodeContainer(SerializableObject* object, const std::uint8_t* bytes, std::uint32_t size);

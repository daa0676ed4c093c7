#pragma once
// libpng refuses a chunk whose check sum does not match, and nearly every
// mutation of a PNG file breaks one: without help the fuzzer would only ever
// reach the first chunk's check. Putting each chunk's sum right lets the
// decoder see what the mutation changed in the header and the data.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/image/ByteReader.h"

// Rewrites the check sum of every whole chunk after the 8-byte signature:
// a 4-byte length, the 4-byte type, the data, and the sum over type and data.
inline void RepairPngChunkSums(std::vector<std::uint8_t>& file) {
  constexpr std::size_t kSignature = 8, kType = 4, kSum = 4;
  ByteReader chunks(file.data(), file.size());
  chunks.Skip(kSignature);
  for (;;) {
    const std::uint32_t length = chunks.U32BE();
    const std::uint8_t* typeAndData = chunks.Here();
    if (!chunks.Skip(kType + length) || !chunks.Skip(kSum)) break;
    const auto sum = static_cast<std::uint32_t>(crc32(0, typeAndData, static_cast<uInt>(kType + length)));
    std::uint8_t* stored = &file[static_cast<std::size_t>(typeAndData - file.data()) + kType + length];
    stored[0] = static_cast<std::uint8_t>(sum >> 24);
    stored[1] = static_cast<std::uint8_t>(sum >> 16);
    stored[2] = static_cast<std::uint8_t>(sum >> 8);
    stored[3] = static_cast<std::uint8_t>(sum);
  }
}

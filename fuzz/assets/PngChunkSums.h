#pragma once
// libpng refuses a chunk whose check sum does not match, and nearly every
// mutation of a PNG file breaks one: without help the fuzzer would only ever
// reach the first chunk's check. Putting each chunk's sum right lets the
// decoder see what the mutation changed in the header and the data.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

inline std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

// Rewrites the check sum of every whole chunk after the 8-byte signature:
// a 4-byte length, the 4-byte type, the data, and the sum over type and data.
inline void RepairPngChunkSums(std::vector<std::uint8_t>& file) {
  constexpr std::size_t kSignature = 8, kLengthAndType = 8, kSum = 4;
  std::size_t at = kSignature;
  while (at + kLengthAndType + kSum <= file.size()) {
    const std::uint32_t length = ReadBigEndian32(&file[at]);
    if (length > file.size() - at - kLengthAndType - kSum) break;
    const std::uint8_t* typeAndData = &file[at + 4];
    const auto sum = static_cast<std::uint32_t>(crc32(0, typeAndData, 4 + length));
    std::uint8_t* stored = &file[at + kLengthAndType + length];
    stored[0] = static_cast<std::uint8_t>(sum >> 24);
    stored[1] = static_cast<std::uint8_t>(sum >> 16);
    stored[2] = static_cast<std::uint8_t>(sum >> 8);
    stored[3] = static_cast<std::uint8_t>(sum);
    at += kLengthAndType + length + kSum;
  }
}

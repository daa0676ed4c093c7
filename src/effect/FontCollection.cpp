/*
 * Finds a face's number in a font collection by comparing raw bytes. FaceDirectoryBytes tells from
 * a 12-byte header how long the face's directory is; CollectionFaceIndex takes the whole directory
 * and looks for the first identical run at the offsets the collection lists. Both read through
 * BigEndian, which checks no bounds, so sizes are tested before each read.
 */
#include "effect/FontCollection.h"

#include <algorithm>

namespace {

// The collection header: tag "ttcf", version, number of faces, then one
// 32-bit offset per face, all big-endian.
constexpr std::uint8_t kCollectionTag[] = {'t', 't', 'c', 'f'};
constexpr std::size_t kFaceCountAt = 8, kOffsetsAt = 12, kOffsetBytes = 4;
constexpr std::size_t kTableCountAt = 4;

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t k = 0; k < size; ++k) value = (value << 8) | bytes[at + k];
  return value;
}

}  // namespace

std::size_t FaceDirectoryBytes(const std::vector<std::uint8_t>& header) {
  if (header.size() < kFaceHeaderBytes) return 0;
  // A header that counts 10 tables gives 12 + 16 * 10 = 172 bytes.
  return kFaceHeaderBytes + kTableRecordBytes * BigEndian(header, kTableCountAt, 2);
}

int CollectionFaceIndex(const std::vector<std::uint8_t>& collection, const std::vector<std::uint8_t>& directory) {
  if (collection.size() < kOffsetsAt || !std::equal(std::begin(kCollectionTag), std::end(kCollectionTag),
                                                    collection.begin())) {
    return -1;
  }
  const std::uint32_t faces = BigEndian(collection, kFaceCountAt, kOffsetBytes);
  const std::size_t offsetsEnd = kOffsetsAt + kOffsetBytes * static_cast<std::size_t>(faces);
  // The count comes from the data: 0x40000000 faces times 4 would wrap to 0 in a 32-bit size_t, so
  // it is bounded on its own too.
  if (directory.empty() || faces > collection.size() || offsetsEnd > collection.size()) return -1;
  for (std::uint32_t i = 0; i < faces; ++i) {
    const std::size_t at = BigEndian(collection, kOffsetsAt + kOffsetBytes * i, kOffsetBytes);
    if (at > collection.size() || collection.size() - at < directory.size()) continue;
    const auto start = collection.begin() + static_cast<std::ptrdiff_t>(at);
    if (std::equal(directory.begin(), directory.end(), start)) return static_cast<int>(i);
  }
  return -1;
}

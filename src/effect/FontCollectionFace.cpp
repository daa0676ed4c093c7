/*
 * Answers the two questions needed to pick a face out of a collection: how many bytes its table
 * directory takes, and at which place in the collection's offset list the same directory is found.
 * The size from FaceDirectorySize lets a caller gather the full directory that
 * FaceIndexInCollection compares. Data that is too short or does not match gives an empty
 * optional.
 */
#include "effect/FontCollectionFace.h"

#include <algorithm>

#include "assets/image/ByteReader.h"

namespace {

// Fields of the collection header and of a face's offset table (all big-endian).
constexpr std::size_t kCollectionTagAt = 0;
constexpr std::size_t kCollectionFaceCountAt = 8;
constexpr std::size_t kCollectionOffsetsAt = 12;
constexpr std::size_t kOffsetTableSize = 12;
constexpr std::size_t kTableCountAt = 4;
constexpr std::size_t kTableRecordSize = 16;
// A collection names fewer faces than this; a larger count is a broken file.
constexpr std::uint32_t kMostCollectionFaces = 0x10000;

bool IsCollection(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kCollectionOffsetsAt && bytes[kCollectionTagAt] == 't' && bytes[kCollectionTagAt + 1] == 't' &&
         bytes[kCollectionTagAt + 2] == 'c' && bytes[kCollectionTagAt + 3] == 'f';
}

}  // namespace

std::optional<std::size_t> FaceDirectorySize(std::span<const std::uint8_t> faceStart) {
  if (faceStart.size() < kOffsetTableSize) return std::nullopt;
  ByteReader header(faceStart.data(), faceStart.size());
  header.Seek(kTableCountAt);
  return kOffsetTableSize + kTableRecordSize * header.U16BE();
}

std::optional<int> FaceIndexInCollection(std::span<const std::uint8_t> collection,
                                         std::span<const std::uint8_t> faceDirectory) {
  if (!IsCollection(collection) || faceDirectory.empty()) return std::nullopt;
  ByteReader header(collection.data(), collection.size());
  header.Seek(kCollectionFaceCountAt);
  const std::uint32_t faces = header.U32BE();
  header.Seek(kCollectionOffsetsAt);
  // With fewer than 0x10000 faces the product stays below 262144 and cannot wrap.
  if (faces >= kMostCollectionFaces || header.Remaining() < 4 * std::size_t{faces}) return std::nullopt;
  for (std::uint32_t face = 0; face < faces; ++face) {
    // Read before any continue, so that the reader stays in step with face.
    const std::size_t at = header.U32BE();
    // The first test keeps the subtraction from wrapping; a face reaching past the end is skipped
    // and the search goes on.
    if (at > collection.size() || collection.size() - at < faceDirectory.size()) continue;
    if (std::equal(faceDirectory.begin(), faceDirectory.end(), collection.begin() + static_cast<std::ptrdiff_t>(at)))
      return static_cast<int>(face);
  }
  return std::nullopt;
}

#pragma once
// Finding one face in the bytes of a font collection (.ttc). Windows hands
// out a face of a collection as the collection's bytes and, apart, the
// face's own table directory; the face is the one whose directory in the
// collection is the same.

#include <cstdint>
#include <vector>

// The bytes of a face's offset table and table directory start with its
// sfnt version (4 bytes) and number of tables (2), and are 12 + 16 per
// table bytes long.
inline constexpr std::size_t kFaceHeaderBytes = 12;
inline constexpr std::size_t kTableRecordBytes = 16;

// How long the directory that starts with these header bytes is; 0 when
// fewer than kFaceHeaderBytes are given.
std::size_t FaceDirectoryBytes(const std::vector<std::uint8_t>& header);

// The number of the face with that directory among the faces of the
// collection, or -1 when the bytes are no collection or hold no such face.
int CollectionFaceIndex(const std::vector<std::uint8_t>& collection, const std::vector<std::uint8_t>& directory);

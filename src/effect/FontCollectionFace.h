#pragma once
// Which face of a font collection (.ttc, .otc) a face is. The system hands
// over the bytes of the whole collection and, apart, the bytes of one face
// from its table directory on; the face is the one whose directory in the
// collection holds the same bytes. FreeType opens a collection's face by
// that number.

#include <cstdint>
#include <optional>
#include <span>

// The number of bytes of the face's table directory that its first 12 bytes
// announce (the offset table, then 16 bytes for each table); nothing when
// fewer than 12 bytes are given.
std::optional<std::size_t> FaceDirectorySize(std::span<const std::uint8_t> faceStart);

// The number of the face among the collection's faces whose table directory
// equals faceDirectory; nothing when the bytes are no collection or no face
// of it matches.
std::optional<int> FaceIndexInCollection(std::span<const std::uint8_t> collection,
                                         std::span<const std::uint8_t> faceDirectory);

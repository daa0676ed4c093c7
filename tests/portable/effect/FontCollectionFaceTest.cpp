// Which face of a font collection the system's face is, from the bytes the
// system gives: the whole collection and one face's table directory.
#include "effect/FontCollectionFace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "support/CaseName.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the value high byte first, as font files store it: 0x0001003C becomes 00 01 00 3C.
void Put32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A face's table directory: the offset table announcing `tables` records,
// then the records, told apart by `mark`.
Bytes Directory(std::uint16_t tables, std::uint8_t mark) {
  // The table count sits in bytes 4 and 5, high byte first; the record loop must append exactly
  // that many records for the size to agree with it.
  Bytes bytes = {0, 1, 0, 0, static_cast<std::uint8_t>(tables >> 8), static_cast<std::uint8_t>(tables), 0, 0,
                 0, 0, 0, 0};
  for (std::uint16_t table = 0; table < tables; ++table) {
    for (int byte = 0; byte < 16; ++byte) bytes.push_back(static_cast<std::uint8_t>(mark + table + byte));
  }
  return bytes;
}

// A collection of the faces' directories, one after the other behind the header.
Bytes Collection(const std::vector<Bytes>& faces) {
  Bytes bytes = {'t', 't', 'c', 'f', 0, 1, 0, 0};
  Put32(bytes, static_cast<std::uint32_t>(faces.size()));
  // Offsets count from the start of the collection, past the 12-byte header and four bytes per
  // face. Three faces of 60, 60 and 92 bytes start at 24, 84 and 144.
  std::uint32_t at = static_cast<std::uint32_t>(12 + 4 * faces.size());
  for (const Bytes& face : faces) {
    Put32(bytes, at);
    at += static_cast<std::uint32_t>(face.size());
  }
  for (const Bytes& face : faces) bytes.insert(bytes.end(), face.begin(), face.end());
  return bytes;
}

struct FaceCase {
  const char* name;
  Bytes collection;
  Bytes face;
  // Empty when no face may match, which stays distinct from index 0.
  std::optional<int> index;
};
DRZ_PRINT_CASE_BY_NAME(FaceCase)

const Bytes kFirst = Directory(3, 10);
// Same table count as kFirst, so the two differ only in their record bytes and the first 12 bytes
// cannot tell them apart.
const Bytes kSecond = Directory(3, 50);
const Bytes kThird = Directory(5, 90);

// Overwrites the low byte of the big-endian face count at bytes 8 to 11, so the collection needs
// at least 12 bytes.
Bytes WithFaceCount(Bytes collection, std::uint8_t count) {
  collection[11] = count;
  return collection;
}
// dropped must not exceed the size, or the unsigned subtraction wraps round.
Bytes WithoutTail(Bytes bytes, std::size_t dropped) {
  bytes.resize(bytes.size() - dropped);
  return bytes;
}

class FaceInCollection : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceInCollection, IsFoundByItsDirectory) {
  const FaceCase& c = GetParam();
  EXPECT_EQ(FaceIndexInCollection(c.collection, c.face), c.index);
}

// In the overcounted case 16 bytes remain, while 200 offsets would need 812. The cut-short case
// lacks just the last byte of kThird's final record.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaceInCollection,
    ::testing::Values(
        FaceCase{"first_face", Collection({kFirst, kSecond, kThird}), kFirst, 0},
        FaceCase{"middle_face", Collection({kFirst, kSecond, kThird}), kSecond, 1},
        FaceCase{"last_face", Collection({kFirst, kSecond, kThird}), kThird, 2},
        FaceCase{"face_of_another_file", Collection({kFirst, kThird}), kSecond, std::nullopt},
        FaceCase{"single_font_file_is_no_collection", kFirst, kFirst, std::nullopt},
        FaceCase{"no_face_bytes", Collection({kFirst}), {}, std::nullopt},
        FaceCase{"more_faces_counted_than_offsets_given",
                 WithFaceCount(WithoutTail(Collection({kFirst}), kFirst.size()), 200), kFirst, std::nullopt},
        FaceCase{"last_face_cut_short", WithoutTail(Collection({kFirst, kThird}), 1), kThird, std::nullopt}),
    CaseName<FaceCase>);

TEST(FaceDirectorySize, IsTheOffsetTableAndSixteenBytesPerTable) {
  EXPECT_EQ(FaceDirectorySize(kFirst), kFirst.size());
  EXPECT_EQ(FaceDirectorySize(kThird), kThird.size());
  // Eleven bytes are one short of the offset table.
  EXPECT_EQ(FaceDirectorySize(Bytes(11, 0)), std::nullopt);
}

}  // namespace

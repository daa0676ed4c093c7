// A face of a collection is found by its table directory among the
// collection's faces; bytes that are no collection, or hold no such face,
// name none.
#include "effect/FontCollection.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/CaseName.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutBigEndian(Bytes& bytes, std::uint32_t value, int size) {
  for (int k = size - 1; k >= 0; --k) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

// A face's directory: sfnt version 1.0, `tables` records of a made-up
// table whose offset tells the faces apart.
Bytes Directory(std::uint16_t tables, std::uint32_t mark) {
  Bytes bytes;
  PutBigEndian(bytes, 0x00010000, 4);
  PutBigEndian(bytes, tables, 2);
  for (int field = 0; field < 3; ++field) PutBigEndian(bytes, 0, 2);  // search range, entry selector, range shift
  for (std::uint16_t t = 0; t < tables; ++t) {
    PutBigEndian(bytes, 0x676C7966, 4);  // "glyf"
    PutBigEndian(bytes, 0, 4);           // checksum
    PutBigEndian(bytes, mark + t, 4);    // offset
    PutBigEndian(bytes, 16, 4);          // length
  }
  return bytes;
}

// A collection of the given faces' directories, one after the other.
Bytes Collection(const std::vector<Bytes>& faces) {
  Bytes bytes = {'t', 't', 'c', 'f'};
  PutBigEndian(bytes, 0x00010000, 4);
  PutBigEndian(bytes, static_cast<std::uint32_t>(faces.size()), 4);
  std::uint32_t at = 12 + 4 * static_cast<std::uint32_t>(faces.size());
  for (const Bytes& face : faces) {
    PutBigEndian(bytes, at, 4);
    at += static_cast<std::uint32_t>(face.size());
  }
  for (const Bytes& face : faces) bytes.insert(bytes.end(), face.begin(), face.end());
  return bytes;
}

const Bytes kFirst = Directory(3, 100), kSecond = Directory(3, 200), kThird = Directory(2, 300);

struct IndexCase {
  const char* name;
  std::function<Bytes()> collection;
  Bytes directory;
  int index;
};
DRZ_PRINT_CASE_BY_NAME(IndexCase)

const IndexCase kIndexCases[] = {
    {"first face", [] { return Collection({kFirst, kSecond, kThird}); }, kFirst, 0},
    {"middle face", [] { return Collection({kFirst, kSecond, kThird}); }, kSecond, 1},
    {"last face, fewer tables", [] { return Collection({kFirst, kSecond, kThird}); }, kThird, 2},
    {"face not in the collection", [] { return Collection({kFirst, kThird}); }, kSecond, -1},
    {"a single face is no collection", [] { return kFirst; }, kFirst, -1},
    {"empty bytes", [] { return Bytes(); }, kFirst, -1},
    {"empty directory", [] { return Collection({kFirst}); }, Bytes(), -1},
    {"more faces counted than offsets stored",
     [] {
       Bytes bytes = Collection({kFirst});
       bytes[11] = 200;
       return bytes;
     },
     kFirst, -1},
    {"offset past the end",
     [] {
       Bytes bytes = Collection({kFirst, kSecond});
       bytes[12] = 0x7F;
       return bytes;
     },
     kSecond, 1},
};

class FontCollectionIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(FontCollectionIndex, IsTheNumberOfTheFaceWithThatDirectory) {
  const IndexCase& c = GetParam();
  EXPECT_EQ(CollectionFaceIndex(c.collection(), c.directory), c.index);
}
INSTANTIATE_TEST_SUITE_P(Collections, FontCollectionIndex, ::testing::ValuesIn(kIndexCases), CaseName<IndexCase>);

TEST(FontCollection, DirectoryLengthFollowsTheTableCount) {
  EXPECT_EQ(FaceDirectoryBytes(kFirst), kFirst.size());
  EXPECT_EQ(FaceDirectoryBytes(kThird), kThird.size());
  EXPECT_EQ(FaceDirectoryBytes(Bytes(11, 0)), 0u);
}

}  // namespace

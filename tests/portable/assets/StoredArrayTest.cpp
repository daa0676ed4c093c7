/*
 * Checks the stored form of a growable array: capacity, grow step and length as 32-bit
 * little-endian numbers, then the elements in use. One Serialize call reads, writes or only
 * counts, depending on its mode and its last argument, and moves a running counter by the bytes it
 * covers. The refusal cases feed it headers whose numbers contradict each other or the buffer
 * size.
 */
#include "assets/StoredArray.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/StoredBytes.h"

namespace {

TEST(StoredArray, WritesCapacityStepLengthThenElements) {
  StoredArray<std::uint32_t> array;
  ASSERT_TRUE(array.Append(7));
  ASSERT_TRUE(array.Append(9));
  EXPECT_EQ(array.Capacity(), 4u);  // grew by the default step
  const Bytes bytes = StoredForm(array);
  // Twelve header bytes and two elements of four bytes. The two unused slots of the capacity are
  // not written.
  ASSERT_EQ(bytes.size(), 12u + 2 * 4);
  const Bytes expected = {4, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0};
  EXPECT_EQ(bytes, expected);
}

TEST(StoredArray, RoundTripKeepsEveryField) {
  // The constructor argument is the grow step, so the first Append takes the capacity from 0 to 3.
  StoredArray<float> array(3);
  ASSERT_TRUE(array.Append(1.5f));
  Bytes bytes = StoredForm(array);
  StoredArray<float> copy;
  ASSERT_EQ(ReadInto(copy, bytes), S_OK);
  EXPECT_EQ(copy.Capacity(), 3u);
  EXPECT_EQ(copy.GrowStep(), 3u);
  ASSERT_EQ(copy.Length(), 1u);
  EXPECT_EQ(copy[0], 1.5f);
}

TEST(StoredArray, CapacityZeroIsTwelveBytesWhateverTheLengthSays) {
  // Capacity 0, step 4, length 200. No element bytes follow, so trusting the length would read
  // past the end.
  Bytes bytes = {0, 0, 0, 0, 4, 0, 0, 0, 200, 0, 0, 0};
  StoredArray<std::uint8_t> array;
  ASSERT_TRUE(array.Append(1));
  std::uint32_t counter = 0;
  ASSERT_EQ(array.Serialize(kSerializeRead, bytes.data(), 12, &counter, false), S_OK);
  EXPECT_EQ(counter, 12u);
  EXPECT_EQ(array.Length(), 0u);  // the old contents are gone, nothing is readable
  EXPECT_EQ(array.Data(), nullptr);
}

TEST(StoredArray, CountOnlyTouchesNothing) {
  StoredArray<std::uint8_t> array;
  ASSERT_TRUE(array.Assign(reinterpret_cast<const std::uint8_t*>("abc"), 3));
  // Starting at 5 shows that the size is added to the counter: 5 + 12 + 3 = 20. The three bytes
  // come from the array's own length, as there is no buffer to read.
  std::uint32_t counter = 5;
  EXPECT_EQ(array.Serialize(kSerializeRead, nullptr, 0, &counter, true), S_OK);
  EXPECT_EQ(counter, 5u + 12 + 3);
  EXPECT_EQ(array.Length(), 3u);
}

struct RefusalCase {
  const char* name;
  Bytes bytes;
};
DRZ_PRINT_CASE_BY_NAME(RefusalCase)

const RefusalCase kRefusals[] = {
    {"header cut short", {1, 0, 0, 0, 1, 0, 0}},
    {"length above capacity", {1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0}},
    {"elements run past the data", {2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0}},
    {"unused room beyond any writer's", {2, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0}},
    {"huge length", {255, 255, 255, 255, 1, 0, 0, 0, 255, 255, 255, 255}},
};

class StoredArrayRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(StoredArrayRefusal, FailsAndKeepsWithinTheBuffer) {
  // A copy of exactly the case's size, so that the sanitizer catches any
  // read past it.
  Bytes bytes = GetParam().bytes;
  // The element width matters to the cases. Two elements need 12 + 8 = 20 bytes where one case
  // supplies 16. The huge length needs 0xFFFFFFFF * 4 + 12 bytes, which wraps to 8 in 32 bits and
  // would seem to fit the 12 bytes present.
  StoredArray<std::uint32_t> array;
  std::uint32_t counter = 0;
  EXPECT_EQ(array.Serialize(kSerializeRead, bytes.data(), static_cast<std::uint32_t>(bytes.size()), &counter, false),
            E_INVALIDARG);
  // A refused read leaves the counter where it was.
  EXPECT_EQ(counter, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredArrayRefusal, ::testing::ValuesIn(kRefusals), CaseName<RefusalCase>);

TEST(StoredArray, WriteRefusesABufferTooSmall) {
  StoredArray<std::uint32_t> array;
  ASSERT_TRUE(array.Append(1));
  // One element needs 12 + 4 = 16 bytes, so this buffer is a single byte short.
  Bytes bytes(15);
  EXPECT_EQ(array.Serialize(kSerializeWrite, bytes.data(), 15, nullptr, false), E_INVALIDARG);
}

TEST(SerializableObject, BaseSerializeIsNotImplemented) {
  SerializableObject object;
  EXPECT_EQ(object.Serialize(kSerializeRead, nullptr, 0, nullptr, false), E_NOTIMPL);
  // An object that cannot be serialized reports size 0, so a size alone does not tell it from an
  // empty one.
  EXPECT_EQ(SerializedSize(object), 0u);
}

}  // namespace

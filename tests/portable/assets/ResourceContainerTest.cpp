/*
 * Checks how a container, a short header followed by a plain or compressed payload, is unpacked
 * into a serializable object. The good cases wrap a small texture record with MakeContainer,
 * decode it and look at the resulting texture. The refusal cases damage such a container first and
 * expect an error code: E_INVALIDARG for a fault in the container itself, E_FAIL when the payload
 * unpacks but is not a texture record.
 */
#include "assets/ResourceContainer.h"

#include <gtest/gtest.h>

#include "assets/Texture.h"
#include "support/CaseName.h"
#include "support/StoredBytes.h"

namespace {

// The record is 51 bytes long: 14 of fixed fields, 12 of name header, 9 for the name with its
// terminator and 16 of pixels. The refusal case that states a size of 20 relies on the record
// being longer than that.
Bytes SmallTextureRecord() {
  Texture texture;
  const Bytes pixels(2 * 2 * 4, 0x80);
  EXPECT_EQ(texture.SetImage(2, 2, 4, pixels.data()), S_OK);
  EXPECT_EQ(texture.SetName("logo.bmp"), S_OK);
  return StoredForm(texture);
}

HRESULT Decode(SerializableObject& object, const Bytes& container) {
  // A copy of exactly the container's size, so that any read past it shows.
  Bytes exact(container);
  exact.shrink_to_fit();
  return DecodeContainer(&object, exact.data(), static_cast<std::uint32_t>(exact.size()));
}

TEST(ResourceContainer, HeaderOfAStoredContainer) {
  std::uint8_t header[kContainerHeaderLength];
  WriteContainerHeader(196622, true, header);
  // The last four bytes are the payload size in little-endian order: 196622 is 0x0003000E. The
  // first byte is the header's own length.
  const Bytes expected = {8, 1, 1, 0xCC, 0x0E, 0x00, 0x03, 0x00};
  EXPECT_EQ(Bytes(header, header + 8), expected);
}

TEST(ResourceContainer, CompressedPayloadDecodes) {
  Texture texture;
  ASSERT_EQ(Decode(texture, MakeContainer(SmallTextureRecord(), true)), S_OK);
  EXPECT_EQ(texture.Name(), "logo.bmp");
  EXPECT_EQ(texture.Width(), 2);
}

TEST(ResourceContainer, FlagZeroReadsThePayloadAsIs) {
  Bytes container = MakeContainer(SmallTextureRecord(), false);
  // Byte 4 is the lowest byte of the size field.
  container[4] = 0;  // the stated size does not matter without inflating
  Texture texture;
  ASSERT_EQ(Decode(texture, container), S_OK);
  EXPECT_EQ(texture.PixelBytes(), 16u);
}

TEST(ResourceContainer, LongerHeaderMovesThePayload) {
  const Bytes plain = MakeContainer(SmallTextureRecord(), false);
  Bytes container(plain.begin(), plain.begin() + 8);
  // Byte 0 says where the payload starts. With three filler bytes behind the usual eight, it has
  // to be 11.
  container[0] = 11;
  container.insert(container.end(), {0xAA, 0xBB, 0xCC});
  container.insert(container.end(), plain.begin() + 8, plain.end());
  Texture texture;
  EXPECT_EQ(Decode(texture, container), S_OK);
}

TEST(ResourceContainer, BytesAfterTheRecordAreIgnored) {
  Bytes payload = SmallTextureRecord();
  // The filler goes in before compression, so it is part of the inflated payload and not a tail
  // behind the stream.
  payload.insert(payload.end(), 40, 0x55);
  Texture texture;
  EXPECT_EQ(Decode(texture, MakeContainer(payload, true)), S_OK);
}

struct RefusalCase {
  const char* name;
  HRESULT result;
  void (*damage)(Bytes& container);
};
DRZ_PRINT_CASE_BY_NAME(RefusalCase)

const RefusalCase kRefusals[] = {
    {"header length beyond the container", E_INVALIDARG,
     [](Bytes& c) {
       c[0] = 200;
       c.resize(100);
     }},
    {"header length beyond a tiny container", E_INVALIDARG,
     [](Bytes& c) {
       // Nine bytes are enough for the basic header, so what gets refused is the stated length of
       // 12.
       c[0] = 12;
       c.resize(9);
     }},
    {"header length below eight", E_INVALIDARG, [](Bytes& c) { c[0] = 3; }},
    {"container shorter than a header", E_INVALIDARG, [](Bytes& c) { c.resize(5); }},
    {"corrupt stream", E_INVALIDARG,
     [](Bytes& c) {
       // With a header of eight bytes, these are the first two bytes of the compressed stream.
       c[8] ^= 0xFF;
       c[9] ^= 0xFF;
     }},
    {"truncated stream", E_INVALIDARG, [](Bytes& c) { c.resize(c.size() - 6); }},
    {"stream inflating past the stated size", E_INVALIDARG, [](Bytes& c) { PutU32(c, 4, 20); }},
    {"stated size no stream could reach", E_INVALIDARG, [](Bytes& c) { PutU32(c, 4, 0xFFFFFFFFu); }},
    {"stated size zero", E_INVALIDARG, [](Bytes& c) { PutU32(c, 4, 0); }},
    {"empty payload", E_INVALIDARG, [](Bytes& c) { c.resize(8); }},
    {"payload of another record", E_FAIL,
     [](Bytes& c) {
       // This container is well formed, but its payload starts with '#' where a texture record has
       // 'G'. The error therefore comes from the texture.
       c = MakeContainer(Bytes{'#', 1, 0, 0, 0, 0}, true);
     }},
};

class ContainerRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ContainerRefusal, FailsWithoutReadingPastTheContainer) {
  Bytes container = MakeContainer(SmallTextureRecord(), true);
  GetParam().damage(container);
  Texture texture;
  EXPECT_EQ(Decode(texture, container), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContainerRefusal, ::testing::ValuesIn(kRefusals), CaseName<RefusalCase>);

TEST(ResourceContainer, NullArgumentsAreRefused) {
  Texture texture;
  const Bytes container = MakeContainer(SmallTextureRecord(), true);
  // Eight bytes hold a header and no payload, which alone would give E_INVALIDARG. Getting
  // E_POINTER shows that the pointers are checked before that.
  EXPECT_EQ(DecodeContainer(nullptr, container.data(), 8), E_POINTER);
  EXPECT_EQ(DecodeContainer(&texture, nullptr, 8), E_POINTER);
}

}  // namespace

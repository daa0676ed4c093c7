/*
 * Checks the stored form of a texture: marker 'G', a version byte, width, height and channels, the
 * name as a stored array of characters, then the pixels. Records are made by the writer itself,
 * read back, and compared field by field or byte by byte. The refusal cases patch or cut a valid
 * record at fixed offsets, so a change of layout means changing those offsets as well. Reading
 * also resets the state tied to the graphics upload.
 */
#include "assets/Texture.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/StoredBytes.h"

namespace {

// Each byte is i * 7 + 3 cut to eight bits: 3, 10, 17 and so on, with 255 at i = 36 followed by 6.
// As 7 is odd, the pattern repeats only after 256 bytes, so a small shift of the pixels shows up.
Bytes Pattern(std::size_t size) {
  Bytes pixels(size);
  for (std::size_t i = 0; i < size; ++i) {
    pixels[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  return pixels;
}

// A texture record written by the writer from an image and a name.
Bytes TextureRecord(std::int32_t width, std::int32_t height, std::int32_t channels, const char* name) {
  Texture texture;
  const Bytes pixels = Pattern(static_cast<std::size_t>(width * height * channels));
  EXPECT_EQ(texture.SetImage(width, height, channels, pixels.data()), S_OK);
  EXPECT_EQ(texture.SetName(name), S_OK);
  return StoredForm(texture);
}

TEST(TextureRecord, LayoutOfANamedRecord) {
  const Bytes bytes = TextureRecord(2, 1, 4, "ab");
  // Fixed fields, name header, "ab" with its terminator, and 2 * 1 * 4 pixel bytes: 37 in all.
  ASSERT_EQ(bytes.size(), 14u + 12 + 3 + 8);
  const Bytes header = {'G', 1, 2, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0};
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 29), header);
}

TEST(TextureRecord, EmptyNameIsTwelveZeroBytes) {
  const Bytes bytes = TextureRecord(1, 1, 3, "");
  ASSERT_EQ(bytes.size(), 14u + 12 + 3);
  // Bytes 14 to 25 are the name's capacity, step and length. All are zero, and no terminator is
  // stored, so the pixels follow at once.
  EXPECT_EQ(Bytes(bytes.begin() + 14, bytes.begin() + 26), Bytes(12, 0));
}

TEST(TextureRecord, ReadBackGivesImageAndNameAndPendingUpload) {
  Bytes bytes = TextureRecord(3, 2, 3, "courier-a.bmp");
  Texture texture;
  // Both values differ from what a read must leave behind, so the checks below cannot pass by
  // accident.
  texture.SetGLName(17);
  texture.SetUploadPending(false);
  ASSERT_EQ(ReadInto(texture, bytes), S_OK);
  EXPECT_EQ(texture.Width(), 3);
  EXPECT_EQ(texture.Height(), 2);
  EXPECT_EQ(texture.Channels(), 3);
  EXPECT_EQ(texture.Name(), "courier-a.bmp");
  EXPECT_EQ(texture.GLName(), 0u);  // forgotten, not deleted
  EXPECT_TRUE(texture.UploadPending());
  ASSERT_EQ(texture.PixelBytes(), 18u);
  EXPECT_EQ(Bytes(texture.Pixels(), texture.Pixels() + 18), Pattern(18));
  EXPECT_EQ(SerializedSize(texture), bytes.size());
}

TEST(TextureRecord, AssignFromCopiesThroughTheStoredForm) {
  Bytes bytes = TextureRecord(4, 4, 4, "spark-a.bmp");
  Texture original;
  ASSERT_EQ(ReadInto(original, bytes), S_OK);
  Texture copy;
  ASSERT_EQ(copy.AssignFrom(original), S_OK);
  // Comparing stored forms covers size, name and pixels in one step.
  EXPECT_EQ(StoredForm(copy), bytes);
}

TEST(TextureRecord, ANewTextureSurvivesAssignFrom) {
  Texture empty;
  Texture copy;
  // A texture without an image is a valid source, and the copy has no pixels either.
  EXPECT_EQ(copy.AssignFrom(empty), S_OK);
  EXPECT_FALSE(copy.HasPixels());
}

// The embedded environment map's shape: 256 x 256 x 3 with the pixel block
// ending 12 bytes before the end of its top row.
TEST(TextureRecord, ShortEnvironmentMapLoadsWithTheMissingBytesZero) {
  Bytes bytes = TextureRecord(256, 256, 3, "");
  ASSERT_EQ(bytes.size(), 196634u);
  // A row is 256 * 3 = 768 bytes, so twelve missing bytes are less than one row and the reader
  // fills them with zeros. A record short by a whole row is refused, as a case further down shows.
  bytes.resize(bytes.size() - 12);
  ASSERT_EQ(bytes.size(), 196622u);
  Texture texture;
  ASSERT_EQ(ReadInto(texture, bytes), S_OK);
  ASSERT_EQ(texture.PixelBytes(), 196608u);
  const Bytes expected = Pattern(196608);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end() - 12, texture.Pixels()));
  EXPECT_EQ(Bytes(texture.Pixels() + 196596, texture.Pixels() + 196608), Bytes(12, 0));
}

// Damage to the marker or version, or a cut before both are there, gives E_FAIL. Faults found
// after those two bytes give E_INVALIDARG.
struct RefusalCase {
  const char* name;
  HRESULT result;
  void (*damage)(Bytes& record);
};
DRZ_PRINT_CASE_BY_NAME(RefusalCase)

const RefusalCase kRefusals[] = {
    {"wrong marker", E_FAIL, [](Bytes& r) { r[0] = 'g'; }},
    {"version 2", E_FAIL, [](Bytes& r) { r[1] = 2; }},
    {"version 127", E_FAIL, [](Bytes& r) { r[1] = 127; }},
    {"cut inside the header", E_FAIL, [](Bytes& r) { r.resize(1); }},
    {"cut before the channels", E_INVALIDARG, [](Bytes& r) { r.resize(12); }},
    {"two channels", E_INVALIDARG, [](Bytes& r) { r[10] = 2; }},
    {"five channels", E_INVALIDARG, [](Bytes& r) { r[10] = 5; }},
    {"width beyond 31 bits", E_INVALIDARG, [](Bytes& r) { PutU32(r, 2, 0x80000000u); }},
    {"size overflowing 32 bits", E_INVALIDARG,
     [](Bytes& r) {
       // 65536 * 65536 is 2 to the power of 32, which becomes 0 in 32-bit arithmetic. Without an
       // overflow check the image would seem to need no pixel bytes at all.
       PutU32(r, 2, 65536);
       PutU32(r, 6, 65536);
     }},
    {"name length beyond the data", E_INVALIDARG,
     [](Bytes& r) {
       // Offset 14 is the name's capacity and 22 its length. Both are raised so that the length
       // does not exceed the capacity and only the end of the data can stop the read.
       PutU32(r, 14, 100000);
       PutU32(r, 22, 100000);
     }},
    {"name length above its capacity", E_INVALIDARG, [](Bytes& r) { PutU32(r, 22, 9); }},
    {"pixel block a whole row short", E_INVALIDARG, [](Bytes& r) { r.resize(r.size() - 16 * 4); }},
    {"pixel block missing entirely", E_INVALIDARG, [](Bytes& r) { r.resize(14 + 12 + 4); }},
    {"height far beyond the data", E_INVALIDARG, [](Bytes& r) { PutU32(r, 6, 100000); }},
};

class TextureRecordRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TextureRecordRefusal, FailsWithoutReadingPastTheRecord) {
  // The valid record has 14 + 12 + 4 + 1024 = 1054 bytes, and a pixel row in it takes 64.
  Bytes record = TextureRecord(16, 16, 4, "abc");
  GetParam().damage(record);
  // Cutting a vector keeps its old allocation, where a read past the end would go unnoticed. This
  // asks for the spare room to be given back.
  record.shrink_to_fit();
  Texture texture;
  EXPECT_EQ(ReadInto(texture, record), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextureRecordRefusal, ::testing::ValuesIn(kRefusals), CaseName<RefusalCase>);

TEST(TextureRecord, WrongMarkerLeavesTheTextureUntouched) {
  Bytes good = TextureRecord(2, 2, 3, "keep");
  Texture texture;
  ASSERT_EQ(ReadInto(texture, good), S_OK);
  // Set after the good read, because a successful read resets it to 0.
  texture.SetGLName(5);
  Bytes bad = good;
  // Byte 1 is the version, so the record is turned away for an unknown version while its marker
  // stays 'G'. That check has to come before any field of the texture is changed.
  bad[1] = 9;
  EXPECT_EQ(ReadInto(texture, bad), E_FAIL);
  EXPECT_EQ(texture.GLName(), 5u);
  EXPECT_EQ(texture.Width(), 2);
  EXPECT_EQ(texture.Name(), "keep");
}

TEST(TextureRecord, NameWithoutTerminatorReadsAsItsBytes) {
  Bytes record = TextureRecord(1, 1, 3, "xy");
  // Offset 28 is 14 + 12 + 2, just behind "xy". The stored length of 3 sets the name's end when no
  // zero byte does.
  record[28] = 'z';  // the terminator
  Texture texture;
  ASSERT_EQ(ReadInto(texture, record), S_OK);
  EXPECT_EQ(texture.Name(), "xyz");
}

TEST(Texture, SetImageRefusesWhatAnUploadCouldNotRead) {
  Texture texture;
  // Sixteen bytes are enough for 2 x 2 x 4, so each refusal comes from the arguments and not from
  // a short buffer.
  const Bytes pixels(16);
  EXPECT_EQ(texture.SetImage(2, 2, 1, pixels.data()), E_INVALIDARG);
  EXPECT_EQ(texture.SetImage(-1, 2, 4, pixels.data()), E_INVALIDARG);
  EXPECT_EQ(texture.SetImage(2, 2, 4, nullptr), E_INVALIDARG);
  EXPECT_EQ(texture.SetName(nullptr), E_POINTER);
  EXPECT_FALSE(texture.HasPixels());
}

}  // namespace

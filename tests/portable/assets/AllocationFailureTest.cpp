// Reading stored records while memory runs out: each allocation of the read
// is made to fail in turn, and every failure must come back as E_OUTOFMEMORY
// with the object left as it was, never as an exception.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/MeshSet.h"
#include "assets/ResourceContainer.h"
#include "assets/image/PictureDecoders.h"
#include "support/CaseName.h"
#include "support/FailingAllocation.h"
#include "support/PictureWriters.h"
#include "support/StoredBytes.h"

namespace {

constexpr std::int64_t kMaxAllocations = 100000;  // far more than one read makes

Bytes StoredInvaderMeshes() {
  std::ifstream in(std::string(DRZ_RESOURCES_DIR) + "/INVADERS.MHG", std::ios::binary);
  Bytes container{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  MeshSet set;
  EXPECT_EQ(DecodeContainer(&set, container.data(), static_cast<std::uint32_t>(container.size())), S_OK);
  return StoredForm(set);
}

TEST(AllocationFailure, MeshSetReadReportsItAndKeepsTheSet) {
  Bytes stored = StoredInvaderMeshes();
  ASSERT_FALSE(stored.empty());
  std::int64_t failures = 0;
  for (std::int64_t skip = 0; skip < kMaxAllocations; ++skip) {
    MeshSet set;
    HRESULT result = E_FAIL;
    bool failed = false;
    {
      FailingAllocation failing(skip);
      EXPECT_NO_THROW(result = ReadInto(set, stored)) << "allocation " << skip;
      failed = failing.Happened();
    }
    if (!failed) {
      EXPECT_EQ(result, S_OK);
      EXPECT_EQ(set.Count(), 5u);
      break;
    }
    ++failures;
    EXPECT_EQ(result, E_OUTOFMEMORY) << "allocation " << skip;
    EXPECT_EQ(set.Count(), 0u) << "allocation " << skip;
  }
  EXPECT_GT(failures, 0) << "the read allocates nothing that could fail";
}

struct PictureCase {
  const char* name;
  Bytes (*write)(const DecodedPicture&);
};
DRZ_PRINT_CASE_BY_NAME(PictureCase)

// The forms whose decoders allocate beyond the picture itself: a colour map,
// unpacked scan lines or colour planes, and the rows of the two libraries.
const PictureCase kPictures[] = {
    {"tga mapped", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::Mapped); }},
    {"pcx paletted", [](const DecodedPicture& p) { return WritePcx(p, PcxForm::Paletted8); }},
    {"pcx 24 bits", [](const DecodedPicture& p) { return WritePcx(p, PcxForm::Planes24); }},
    {"psd rgb rle", [](const DecodedPicture& p) { return WritePsd(p, PsdForm::RgbRle); }},
    {"bmp rle8", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Rle8); }},
    {"png", WritePng},
    {"jpeg", WriteJpeg},
};

class PictureAllocationFailure : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureAllocationFailure, IsReportedWithAnEmptyPicture) {
  const Bytes file = GetParam().write(PatternPicture(12, 10, 16));
  for (std::int64_t skip = 0; skip < kMaxAllocations; ++skip) {
    DecodedPicture picture;
    HRESULT result = E_FAIL;
    bool failed = false;
    {
      FailingAllocation failing(skip);
      EXPECT_NO_THROW(result = DecodePicture(file.data(), file.size(), picture)) << "allocation " << skip;
      failed = failing.Happened();
    }
    if (!failed) {
      EXPECT_EQ(result, S_OK);
      EXPECT_EQ(picture.width, 12u);
      break;
    }
    EXPECT_EQ(result, E_OUTOFMEMORY) << "allocation " << skip;
    EXPECT_TRUE(picture.bgra.empty()) << "allocation " << skip;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, PictureAllocationFailure, ::testing::ValuesIn(kPictures), CaseName<PictureCase>);

}  // namespace

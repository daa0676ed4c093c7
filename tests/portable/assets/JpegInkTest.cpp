// JPEGs of printing inks, as print programs write them, decode to the colours
// of those inks on white paper.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/image/PictureDecoders.h"
#include "support/CaseName.h"
#include "support/PictureMatch.h"
#include "support/PictureWriters.h"

namespace {

struct InkCase {
  const char* name;
  JpegInk ink;
};
DRZ_PRINT_CASE_BY_NAME(InkCase)

const InkCase kInks[] = {
    {"adobe cmyk", JpegInk::AdobeCmyk},
    {"adobe ycck", JpegInk::AdobeYcck},
    {"plain cmyk", JpegInk::PlainCmyk},
};

constexpr std::uint32_t kBlock = 16, kColours = 8;
// Pixels this close to another block's colour take some of it: the decoder
// smooths YCCK's halved chroma across blocks.
constexpr std::uint32_t kBlockEdge = 2;

// Flat blocks of 16 x 16 pixels, one colour each, so that the transform of
// each block of samples holds one colour.
DecodedPicture ColourBlocks() {
  const DecodedPicture colours = PatternPicture(kColours, 1, kColours);
  DecodedPicture picture;
  AllocatePicture(picture, kBlock * kColours / 2, kBlock * 2);
  for (std::uint32_t y = 0; y < picture.height; ++y) {
    for (std::uint32_t x = 0; x < picture.width; ++x) {
      const std::uint32_t colour = x / kBlock + y / kBlock * (kColours / 2);
      const std::uint8_t* from = colours.bgra.data() + colour * 4;
      std::copy(from, from + 4, picture.Pixel(x, y));
    }
  }
  return picture;
}

class JpegInkTest : public ::testing::TestWithParam<InkCase> {};

TEST_P(JpegInkTest, DecodesToTheColoursOfTheInks) {
  const DecodedPicture written = ColourBlocks();
  const Bytes file = WriteCmykJpeg(written, GetParam().ink);
  DecodedPicture decoded;
  ASSERT_EQ(DecodePicture(file.data(), file.size(), decoded), S_OK);
  const auto nearEdge = [](std::uint32_t at) { return (at + kBlockEdge) % kBlock < 2 * kBlockEdge; };
  EXPECT_TRUE(PicturesMatch(decoded, written, 6, [&](std::uint32_t x, std::uint32_t y) {
    return !nearEdge(x) && !nearEdge(y);
  }));
}

INSTANTIATE_TEST_SUITE_P(Inks, JpegInkTest, ::testing::ValuesIn(kInks), CaseName<InkCase>);

}  // namespace

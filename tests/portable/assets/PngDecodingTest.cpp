// Every PNG colour type, bit depth and interlace method decodes to the samples
// as stored, whatever gamma the file declares, and 16-bit samples come down
// to the nearest 8-bit value.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/image/PictureDecoders.h"
#include "support/CaseName.h"
#include "support/PictureMatch.h"
#include "support/PictureWriters.h"

namespace {

struct PngCase {
  const char* name;
  PngForm form;
};
DRZ_PRINT_CASE_BY_NAME(PngCase)

constexpr PngColour kGrey = PngColour::Grey, kRgb = PngColour::Rgb, kPalette = PngColour::Palette,
                    kGreyAlpha = PngColour::GreyAlpha, kRgba = PngColour::Rgba;
constexpr std::uint32_t kLinear = 100000, kDisplay = 45455, kDark = 220000;

const PngCase kPngCases[] = {
    {"grey 1", {kGrey, 1, false}},
    {"grey 2", {kGrey, 2, false}},
    {"grey 4", {kGrey, 4, false}},
    {"grey 8", {kGrey, 8, false}},
    {"grey 16", {kGrey, 16, false}},
    {"rgb 8", {kRgb, 8, false}},
    {"rgb 16", {kRgb, 16, false}},
    {"palette 1", {kPalette, 1, false}},
    {"palette 2", {kPalette, 2, false}},
    {"palette 4", {kPalette, 4, false}},
    {"palette 8", {kPalette, 8, false}},
    {"grey alpha 8", {kGreyAlpha, 8, false}},
    {"grey alpha 16", {kGreyAlpha, 16, false}},
    {"rgba 8", {kRgba, 8, false}},
    {"rgba 16", {kRgba, 16, false}},
    {"interlaced grey 1", {kGrey, 1, true}},
    {"interlaced grey 2", {kGrey, 2, true}},
    {"interlaced grey 4", {kGrey, 4, true}},
    {"interlaced grey 8", {kGrey, 8, true}},
    {"interlaced grey 16", {kGrey, 16, true}},
    {"interlaced rgb 8", {kRgb, 8, true}},
    {"interlaced rgb 16", {kRgb, 16, true}},
    {"interlaced palette 1", {kPalette, 1, true}},
    {"interlaced palette 2", {kPalette, 2, true}},
    {"interlaced palette 4", {kPalette, 4, true}},
    {"interlaced palette 8", {kPalette, 8, true}},
    {"interlaced grey alpha 8", {kGreyAlpha, 8, true}},
    {"interlaced grey alpha 16", {kGreyAlpha, 16, true}},
    {"interlaced rgba 8", {kRgba, 8, true}},
    {"interlaced rgba 16", {kRgba, 16, true}},
    {"linear gamma rgb 8", {kRgb, 8, false, kLinear}},
    {"linear gamma rgba 16", {kRgba, 16, false, kLinear}},
    {"display gamma interlaced grey 16", {kGrey, 16, true, kDisplay}},
    {"dark gamma palette 8", {kPalette, 8, false, kDark}},
};

// A picture of as many colours as the form holds (up to 16), different in
// every row, with transparency of the form's kind: an alpha channel of many
// values, a palette entry half transparent, or one colour fully transparent.
DecodedPicture PictureFor(const PngForm& form) {
  const bool grey = form.colour == kGrey || form.colour == kGreyAlpha;
  const std::uint32_t levels = std::min(1u << std::min(form.bitDepth, 8), grey ? 8u : 16u);
  DecodedPicture picture = PatternPicture(19, 13, levels, grey);
  for (std::uint32_t y = 0; y < picture.height; ++y) {
    for (std::uint32_t x = 0; x < picture.width; ++x) {
      std::uint8_t* pixel = picture.Pixel(x, y);
      const std::uint32_t index = (x + 2 * y) % levels;
      if (grey && form.bitDepth < 8) {
        pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>(index * 255 / ((1u << form.bitDepth) - 1));
      }
      if (form.colour == kGreyAlpha || form.colour == kRgba) {
        pixel[3] = static_cast<std::uint8_t>(x * 29 + y * 47);
      } else if (form.colour == kPalette) {
        pixel[3] = index == 1 ? 0x80 : 0xFF;
      } else {
        pixel[3] = index == 0 ? 0x00 : 0xFF;
      }
    }
  }
  return picture;
}

class PngFormTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngFormTest, DecodesTheSamplesAsStored) {
  const DecodedPicture written = PictureFor(GetParam().form);
  const Bytes file = WritePng(written, GetParam().form);
  DecodedPicture decoded;
  ASSERT_EQ(DecodePicture(file.data(), file.size(), decoded), S_OK);
  EXPECT_TRUE(PicturesMatch(decoded, written, 0));
}

INSTANTIATE_TEST_SUITE_P(Forms, PngFormTest, ::testing::ValuesIn(kPngCases), CaseName<PngCase>);

// Each 16-bit sample becomes the nearest of the 256 levels (v x 255 / 65535,
// rounded), not its high byte: 448 is 1.74 levels, 0xFF00 is 254.0.
TEST(PngDecodingTest, SixteenBitSamplesRoundToTheNearestLevel) {
  const std::vector<std::uint16_t> samples = {0, 258, 448, 0x80FF, 0xFF00, 0xFFFF};
  const std::uint8_t expected[] = {0, 1, 2, 128, 254, 255};
  for (bool interlaced : {false, true}) {
    const Bytes file = WritePngSamples(6, 1, {kGrey, 16, interlaced}, samples);
    DecodedPicture decoded;
    ASSERT_EQ(DecodePicture(file.data(), file.size(), decoded), S_OK);
    for (std::uint32_t x = 0; x < 6; ++x) {
      EXPECT_EQ(decoded.Pixel(x, 0)[0], expected[x]) << samples[x] << (interlaced ? " interlaced" : "");
    }
  }
}

}  // namespace

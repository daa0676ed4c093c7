/*
 * Checks the in-place scaling of a texture: its size and pixel values afterwards, the upload flag,
 * and the arguments it refuses. Each image is filled from a formula over x, y and channel, so an
 * expected pixel can be worked out from the source position it maps to. Building an image leaves
 * the upload flag clear, and the flag checks after scaling depend on that.
 */
#include "assets/RescaleTexture.h"

#include <gtest/gtest.h>

#include <memory>

#include "assets/Texture.h"
#include "support/StoredBytes.h"

namespace {

// A texture whose every byte is value(x, y, channel).
std::unique_ptr<Texture> Image(std::int32_t width, std::int32_t height, std::int32_t channels,
                               std::uint8_t (*value)(int, int, int)) {
  // Channels vary fastest, then columns, then rows, the same order in which At computes its index.
  Bytes pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        pixels.push_back(value(x, y, c));
      }
    }
  }
  auto texture = std::make_unique<Texture>();
  EXPECT_EQ(texture->SetImage(width, height, channels, pixels.data()), S_OK);
  texture->SetUploadPending(false);
  return texture;
}

// Pixel (10, 20), channel 1 of a 256-wide, 4-channel image is byte (20 * 256 + 10) * 4 + 1 =
// 20521. Nothing is range-checked, so callers must stay inside the image.
std::uint8_t At(const Texture& t, int x, int y, int c) {
  return t.Pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.Width()) + static_cast<std::size_t>(x)) *
                        static_cast<std::size_t>(t.Channels()) +
                    static_cast<std::size_t>(c)];
}

TEST(RescaleTexture, HalvingSamplesEveryOtherPixel) {
  auto image = Image(512, 512, 4, [](int x, int y, int c) { return static_cast<std::uint8_t>((x + y + c) & 0xFF); });
  Texture& t = *image;
  ASSERT_EQ(RescaleTexture(&t, 256, 256), S_OK);
  EXPECT_EQ(t.Width(), 256);
  EXPECT_EQ(t.Height(), 256);
  EXPECT_EQ(t.PixelBytes(), 256u * 256 * 4);
  EXPECT_TRUE(t.UploadPending());
  // Step 2 lands on whole source pixels, so no blending happens.
  EXPECT_EQ(At(t, 10, 20, 1), static_cast<std::uint8_t>(20 + 40 + 1));
  // Source pixel (510, 510) holds 1023 cut to a byte, which is 255.
  EXPECT_EQ(At(t, 255, 255, 3), static_cast<std::uint8_t>((510 + 510 + 3) & 0xFF));
}

TEST(RescaleTexture, OnlyTooTallKeepsItsWidth) {
  // Four source rows share a value, and the largest, 1023 / 4 = 255, still fits a byte. Halving
  // the height maps row 100 to source row 200, hence 200 / 4 = 50 below.
  auto image = Image(256, 1024, 3, [](int, int y, int) { return static_cast<std::uint8_t>(y / 4); });
  Texture& t = *image;
  ASSERT_EQ(RescaleTexture(&t, 256, 512), S_OK);
  EXPECT_EQ(t.Width(), 256);
  EXPECT_EQ(t.Height(), 512);
  EXPECT_EQ(At(t, 7, 100, 0), 50);
}

TEST(RescaleTexture, BlendsNeighboursAndTruncates) {
  // 2 x 1 grey ramp 0, 255 stretched to 4 x 1: steps of 0.5.
  auto image = Image(2, 1, 3, [](int x, int, int) { return static_cast<std::uint8_t>(x * 255); });
  Texture& t = *image;
  ASSERT_EQ(RescaleTexture(&t, 4, 1), S_OK);
  EXPECT_EQ(At(t, 0, 0, 0), 0);
  EXPECT_EQ(At(t, 1, 0, 0), 127);  // 0.5 x 255 truncated
  EXPECT_EQ(At(t, 2, 0, 0), 255);
  EXPECT_EQ(At(t, 3, 0, 0), 255);  // the last column has no right neighbour
}

TEST(RescaleTexture, OddStepsStayInsideTheImage) {
  auto image = Image(7, 3, 4, [](int x, int y, int) { return static_cast<std::uint8_t>(x * 30 + y); });
  Texture& t = *image;
  // Steps of 7/3 across and 3/11 down, then 3/1000 across and 11 down on that result, so both
  // enlarging and shrinking meet fractional positions on each axis.
  ASSERT_EQ(RescaleTexture(&t, 3, 11), S_OK);
  ASSERT_EQ(RescaleTexture(&t, 1000, 1), S_OK);
  EXPECT_EQ(t.PixelBytes(), 4000u);
}

TEST(RescaleTexture, RefusalsAndTheSameSize) {
  Texture empty;
  EXPECT_EQ(RescaleTexture(nullptr, 4, 4), E_POINTER);
  EXPECT_EQ(RescaleTexture(&empty, 4, 4), E_FAIL);
  auto image = Image(4, 4, 3, [](int, int, int) { return std::uint8_t{9}; });
  Texture& t = *image;
  EXPECT_EQ(RescaleTexture(&t, 0, 4), E_FAIL);
  EXPECT_EQ(RescaleTexture(&t, 4, -1), E_FAIL);
  // The match with 4 x 4 also shows that the two refused calls left the size alone. S_FALSE counts
  // as success under SUCCEEDED, so a caller must compare with it to learn that nothing was scaled.
  EXPECT_EQ(RescaleTexture(&t, 4, 4), S_FALSE);
  EXPECT_FALSE(t.UploadPending());
}

}  // namespace

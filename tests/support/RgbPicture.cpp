/*
 * Copies a bottom-up pixel buffer of a given layout into packed R, G, B with the top row first.
 */
#include "support/RgbPicture.h"

#include <cstddef>

RgbPicture FromBottomRowFirst(const std::vector<std::uint8_t>& pixels, int width, int height, PixelLayout layout) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t across = static_cast<std::size_t>(width);
  const std::size_t pixelBytes = static_cast<std::size_t>(layout.bytesPerPixel);
  // The loop reads without further checks, so the size must match exactly: 2 x 2 pixels of 4 bytes
  // need 16.
  if (pixels.size() != across * static_cast<std::size_t>(height) * pixelBytes) return {};
  RgbPicture picture{width, height, std::vector<std::uint8_t>(RgbBytes(width, height))};
  std::uint8_t* out = picture.rgb.data();
  for (int y = height - 1; y >= 0; --y) {
    const std::uint8_t* in = pixels.data() + static_cast<std::size_t>(y) * across * pixelBytes;
    for (std::size_t x = 0; x < across; ++x, in += pixelBytes, out += 3) {
      out[0] = in[layout.red];
      out[1] = in[layout.green];
      out[2] = in[layout.blue];
    }
  }
  return picture;
}

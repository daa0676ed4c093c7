#pragma once
// A picture as the tests keep and compare it: R, G, B per pixel, rows top
// first, as a PPM file stores them. Pictures read back from GL or from a
// bottom-up GDI bitmap run bottom row first; FromBottomRowFirst is the one
// place that turns them over.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/PixelLayout.h"

// The bytes of a picture of width x height pixels.
inline std::size_t RgbBytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width x height pixels, top row first

  bool Empty() const { return rgb.empty(); }
  bool HasSize(int w, int h) const { return width == w && height == h && !Empty(); }
};

// The picture of width x height pixels laid out as given, bottom row first,
// rows packed with no padding (GL_PACK_ALIGNMENT 1; 32-bit DIB rows have
// none); empty when the buffer holds another number of pixels.
RgbPicture FromBottomRowFirst(const std::vector<std::uint8_t>& pixels, int width, int height, PixelLayout layout);

#pragma once
// A picture as every decoder delivers it: 8-bit B, G, R, A per pixel, rows top
// first, no padding. Decoders size it through AllocatePicture, which refuses
// dimensions no real picture has before any memory is taken.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "COMMON/PortableTypes.h"

struct DecodedPicture {
  std::uint32_t width = 0;         // pixels per row
  std::uint32_t height = 0;        // rows
  std::vector<std::uint8_t> bgra;  // width x height x 4 bytes, top row first

  std::uint8_t* Row(std::uint32_t row) { return bgra.data() + std::size_t{row} * width * 4; }
  std::uint8_t* Pixel(std::uint32_t x, std::uint32_t y) { return Row(y) + std::size_t{x} * 4; }
};

inline constexpr std::uint32_t kBytesPerDecodedPixel = 4;

// One pixel's B, G, R and A, as palettes and colour readers give it.
using DecodedColour = std::array<std::uint8_t, kBytesPerDecodedPixel>;
// What a pixel whose colour the file does not give becomes.
inline constexpr DecodedColour kOpaqueBlack = {0x00, 0x00, 0x00, 0xFF};

inline void StoreColour(std::uint8_t* pixel, const DecodedColour& colour) {
  std::copy(colour.begin(), colour.end(), pixel);
}
// No side beyond what any OpenGL implementation takes as a texture, and no
// picture beyond 64 mebipixels (256 MiB decoded).
inline constexpr std::uint32_t kMaxPictureSide = 16384;
inline constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 26;

// Whether width x height is within the limits above (no side of zero).
bool WithinPictureLimits(std::uint64_t width, std::uint64_t height);

// Whether a picture of width x height could be held by a file of inputBytes
// bytes when each byte describes at most pixelsPerByte pixels (the best a
// format's compression can do). A header that promises more is refused
// before anything is allocated.
bool PlausiblePictureSize(std::uint64_t width, std::uint64_t height, std::size_t inputBytes,
                          std::uint64_t pixelsPerByte);

// Sizes the picture, every pixel black and opaque. E_FAIL for a side of zero
// or sizes beyond the limits above, E_OUTOFMEMORY when memory runs out.
HRESULT AllocatePicture(DecodedPicture& picture, std::uint64_t width, std::uint64_t height);

// Empties the picture and gives E_FAIL: the end of every decoder that finds
// the file broken after it has started filling the picture.
HRESULT RefusePicture(DecodedPicture& picture);

/*
 * Checks a picture's claimed size against fixed limits and the input's length, and sizes or
 * empties its pixel buffer.
 */
#include "assets/image/DecodedPicture.h"

#include <new>

bool WithinPictureLimits(std::uint64_t width, std::uint64_t height) {
  // The sides are tested first, so the product is at most 2^28 and cannot wrap: 16384 x 4096 just
  // passes, 16384 x 4097 does not.
  return width != 0 && height != 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

bool PlausiblePictureSize(std::uint64_t width, std::uint64_t height, std::size_t inputBytes,
                          std::uint64_t pixelsPerByte) {
  return WithinPictureLimits(width, height) && width * height <= std::uint64_t{inputBytes} * pixelsPerByte;
}

HRESULT AllocatePicture(DecodedPicture& picture, std::uint64_t width, std::uint64_t height) {
  if (!WithinPictureLimits(width, height)) return E_FAIL;
  try {
    picture.bgra.assign(static_cast<std::size_t>(width * height * kBytesPerDecodedPixel), 0);
  } catch (const std::bad_alloc&) {
    picture = DecodedPicture{};
    return E_OUTOFMEMORY;
  }
  picture.width = static_cast<std::uint32_t>(width);
  picture.height = static_cast<std::uint32_t>(height);
  // Alpha is byte 3 of each pixel; the zero fill has already made the colours black.
  for (std::size_t at = 3; at < picture.bgra.size(); at += kBytesPerDecodedPixel) picture.bgra[at] = 0xFF;
  return S_OK;
}

HRESULT RefusePicture(DecodedPicture& picture) {
  picture = DecodedPicture{};
  return E_FAIL;
}

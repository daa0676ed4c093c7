#pragma once
// Compares a decoded picture with the picture its file was written from.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "assets/image/DecodedPicture.h"

// Whether both have the same size and every compared pixel's B, G, R and A
// are within tolerance of the expected ones; a failure names the first pixel
// that is not. All pixels are compared unless `compared` says otherwise.
inline ::testing::AssertionResult PicturesMatch(
    const DecodedPicture& decoded, const DecodedPicture& expected, int tolerance,
    const std::function<bool(std::uint32_t x, std::uint32_t y)>& compared = nullptr) {
  if (decoded.width != expected.width || decoded.height != expected.height ||
      decoded.bgra.size() != expected.bgra.size()) {
    return ::testing::AssertionFailure() << "a picture of " << decoded.width << "x" << decoded.height << " instead of "
                                         << expected.width << "x" << expected.height;
  }
  const auto text = [](const std::uint8_t* p) {
    return "B G R A " + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]) + " " +
           std::to_string(p[3]);
  };
  for (std::uint32_t y = 0; y < expected.height; ++y) {
    for (std::uint32_t x = 0; x < expected.width; ++x) {
      if (compared && !compared(x, y)) continue;
      const std::size_t at = (std::size_t{y} * expected.width + x) * kBytesPerDecodedPixel;
      const std::uint8_t* got = decoded.bgra.data() + at;
      const std::uint8_t* want = expected.bgra.data() + at;
      for (std::size_t channel = 0; channel < kBytesPerDecodedPixel; ++channel) {
        if (std::abs(int{got[channel]} - int{want[channel]}) > tolerance) {
          return ::testing::AssertionFailure()
                 << "pixel " << x << "," << y << ": " << text(got) << " instead of " << text(want);
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

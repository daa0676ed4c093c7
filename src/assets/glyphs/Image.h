#pragma once
// An 8-bit picture in memory, rows from the top of the picture down, channels
// interleaved (1 = grey, 3 = R G B, 4 = R G B A). The art generators draw into
// it; the stored texture form turns the rows the other way round.

#include <cstdint>
#include <vector>

struct Image {
  int width = 0;                     // pixels per row
  int height = 0;                    // rows
  int channels = 0;                  // bytes per pixel
  std::vector<std::uint8_t> pixels;  // width x height x channels bytes, top row first

  Image() = default;
  Image(int w, int h, int c);

  std::uint8_t* At(int x, int y);
  const std::uint8_t* At(int x, int y) const;
};

// A float grey picture, for shapes that are drawn, blurred and mixed before
// they are rounded to bytes.
struct GreyField {
  int width = 0;
  int height = 0;
  std::vector<float> values;  // 0..1, top row first

  GreyField() = default;
  GreyField(int w, int h);

  float& At(int x, int y) { return values[static_cast<std::size_t>(y * width + x)]; }
  float At(int x, int y) const { return values[static_cast<std::size_t>(y * width + x)]; }
};

// Rounds a 0..1 value to a byte, clamping outside values.
std::uint8_t ToByte(float value);

// A separable Gaussian blur of the given radius in pixels (sigma = radius / 2).
GreyField Blur(const GreyField& field, float radius);

// The pixels bottom row first, as the stored texture form keeps them.
std::vector<std::uint8_t> BottomUpPixels(const Image& image);

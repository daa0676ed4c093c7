/*
 * Stores byte and float pictures as flat row-by-row arrays and provides the blur, the rounding to
 * bytes and the row flip used on them. Coordinates are not range-checked, so callers must stay
 * inside the picture.
 */
#include "assets/glyphs/Image.h"

#include <algorithm>
#include <cmath>

Image::Image(int w, int h, int c) : width(w), height(h), channels(c), pixels(static_cast<std::size_t>(w * h * c), 0) {}

// In a picture 10 wide with 4 channels, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
std::uint8_t* Image::At(int x, int y) { return &pixels[static_cast<std::size_t>((y * width + x) * channels)]; }

const std::uint8_t* Image::At(int x, int y) const {
  return &pixels[static_cast<std::size_t>((y * width + x) * channels)];
}

GreyField::GreyField(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w * h), 0.0f) {}

std::uint8_t ToByte(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

namespace {

// Radius 3 gives 7 weights with sigma 1.5. The lower bounds keep radius 0 usable: sigma 0.1 leaves
// nearly all the weight on the middle of 3.
std::vector<float> GaussianKernel(float radius) {
  const int reach = std::max(1, static_cast<int>(std::ceil(radius)));
  const float sigma = std::max(radius * 0.5f, 0.1f);
  std::vector<float> kernel(static_cast<std::size_t>(2 * reach + 1));
  float sum = 0.0f;
  for (int i = -reach; i <= reach; ++i) {
    const float w = std::exp(-static_cast<float>(i * i) / (2.0f * sigma * sigma));
    kernel[static_cast<std::size_t>(i + reach)] = w;
    sum += w;
  }
  // Weights that sum to 1 keep an even area at its brightness.
  for (float& w : kernel) w /= sum;
  return kernel;
}

}  // namespace

GreyField Blur(const GreyField& field, float radius) {
  const std::vector<float> kernel = GaussianKernel(radius);
  const int reach = static_cast<int>(kernel.size() / 2);
  GreyField across(field.width, field.height);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      float sum = 0.0f;
      for (int k = -reach; k <= reach; ++k) {
        const int sx = x + k;
        // Samples beyond the edge count as black and the rest are not reweighted, so brightness
        // fades towards the border.
        if (sx >= 0 && sx < field.width) sum += kernel[static_cast<std::size_t>(k + reach)] * field.At(sx, y);
      }
      across.At(x, y) = sum;
    }
  }
  // The vertical pass reads the finished horizontal one and writes to a separate field, as writing
  // in place would feed blurred values back into the sums.
  GreyField result(field.width, field.height);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      float sum = 0.0f;
      for (int k = -reach; k <= reach; ++k) {
        const int sy = y + k;
        if (sy >= 0 && sy < field.height) sum += kernel[static_cast<std::size_t>(k + reach)] * across.At(x, sy);
      }
      result.At(x, y) = sum;
    }
  }
  return result;
}

std::vector<std::uint8_t> BottomUpPixels(const Image& image) {
  std::vector<std::uint8_t> out(image.pixels.size());
  const std::size_t row = static_cast<std::size_t>(image.width * image.channels);
  for (int y = 0; y < image.height; ++y) {
    const auto* src = image.pixels.data() + static_cast<std::size_t>(y) * row;
    // Row y lands in row height - 1 - y; the order of pixels and channels within it is unchanged.
    std::copy(src, src + row, out.data() + static_cast<std::size_t>(image.height - 1 - y) * row);
  }
  return out;
}

/*
 * Computes a round glow pixel by pixel from the distance to the image centre, keeping the colour
 * white and varying only alpha.
 */
#include <cmath>

#include "PictureArt.h"

Image DrawSpark(int size) {
  Image image(size, size, 4);
  const float half = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float r = std::sqrt(dx * dx + dy * dy);
      // A bright core in a wide halo, faded to nothing at the rim.
      const float edge = r >= 1.0f ? 0.0f : (1.0f - r * r) * (1.0f - r * r);
      // The weights add up to 1 at the centre. At r = 0.5 the glow is about 0.215 and edge 0.5625,
      // giving alpha near 0.13.
      const float glow = 0.75f * std::exp(-r * r * 5.0f) + 0.25f * std::exp(-r * r * 40.0f);
      std::uint8_t* p = image.At(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = ToByte(glow * edge / 0.9f);
    }
  }
  return image;
}

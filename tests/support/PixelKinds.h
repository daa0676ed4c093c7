#pragma once
// What a pixel of the rain shows, by its colour: the tests that judge a
// picture of the scene by the shares of these kinds read them alike.

#include <cstddef>
#include <cstdint>

#include "support/PixelLayout.h"

inline bool IsGlyphGreen(int r, int g, int b) { return g > r + 30 && g > b + 30 && g > 70; }
// Stream heads, the message and the overlays' text.
inline bool IsBright(int r, int g, int b) { return g > 200 && r > 140 && b > 150; }
// Noise dots.
inline bool IsNoiseBlack(int r, int g, int b) { return r + g + b < 12; }

// The shares of a picture's pixels of each kind.
struct PixelShares {
  double green = 0;   // glyph pixels
  double bright = 0;  // heads, message and overlay text
  double black = 0;   // noise dots
};

// The shares over the part of a width x height picture between the given
// fractions of its width and height (rows in the order they are stored).
inline PixelShares SharesOfKinds(const std::uint8_t* pixels, int width, int height, PixelLayout layout, double x0,
                                 double y0, double x1, double y1) {
  PixelShares s;
  int n = 0;
  for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y) {
    for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
      const std::uint8_t* p = &pixels[static_cast<std::size_t>((y * width + x) * layout.bytesPerPixel)];
      const int r = p[layout.red], g = p[layout.green], b = p[layout.blue];
      ++n;
      if (IsGlyphGreen(r, g, b)) s.green += 1;
      if (IsBright(r, g, b)) s.bright += 1;
      if (IsNoiseBlack(r, g, b)) s.black += 1;
    }
  }
  if (n == 0) return s;
  s.green /= n;
  s.bright /= n;
  s.black /= n;
  return s;
}

#pragma once
// How a picture read back from the screen holds its pixels: GL reads give
// R, G, B (and A) per pixel, 32-bit GDI captures B, G, R and a spare byte.

struct PixelLayout {
  int bytesPerPixel;
  int red, green, blue;  // each colour's byte within a pixel
};

inline constexpr PixelLayout kGlRgb{3, 0, 1, 2};
inline constexpr PixelLayout kGlRgba{4, 0, 1, 2};
inline constexpr PixelLayout kGdiBgrx{4, 2, 1, 0};

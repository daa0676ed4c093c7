/*
 * Walks two pictures of one size once, taking both measures from the same channel differences.
 */
#include "support/PictureDifference.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

PictureDifference DifferenceOf(const RgbPicture& a, const RgbPicture& b, int tolerance) {
  if (a.Empty() || !b.HasSize(a.width, a.height)) return {1.0, 255.0};
  const std::size_t pixels = a.rgb.size() / 3;
  double sum = 0;
  std::size_t differing = 0;
  for (std::size_t at = 0; at < a.rgb.size(); at += 3) {
    int worst = 0;
    for (std::size_t channel = at; channel < at + 3; ++channel) {
      const int delta = std::abs(int{a.rgb[channel]} - int{b.rgb[channel]});
      sum += delta;
      // A pixel is judged by its worst channel and counts once: at tolerance 24, a channel off by
      // 24 passes and 25 counts.
      worst = std::max(worst, delta);
    }
    differing += worst > tolerance ? 1 : 0;
  }
  return {static_cast<double>(differing) / static_cast<double>(pixels), sum / (3.0 * static_cast<double>(pixels))};
}

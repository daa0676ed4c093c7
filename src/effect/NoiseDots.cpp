/*
 * Works out from window size and density alone, keeping no state, how many dots are positioned and
 * how many of those are drawn.
 */
#include "effect/NoiseDots.h"

#include <algorithm>
#include <cmath>

namespace {
// Up to this many pixels (a 1280 x 720 window) every placed dot is drawn.
constexpr double kFullDensityArea = 1280.0 * 720.0;
}  // namespace

NoiseDotCount NoiseDotsFor(std::int32_t width, std::int32_t height, float density) {
  if (width <= 0 || height <= 0 || !(density > 0.0f)) return {};
  const double area = static_cast<double>(width) * static_cast<double>(height);
  const auto placed = static_cast<std::int32_t>(static_cast<float>(width) * static_cast<float>(height) * density);
  // Past the limit four times the area gives twice the dots: 2560 x 1440 counts as 1843200 pixels,
  // not 3686400.
  const double shownArea = area <= kFullDensityArea ? area : std::sqrt(area * kFullDensityArea);
  const auto shown = static_cast<std::int32_t>(std::lround(shownArea * static_cast<double>(density)));
  // Placed truncates while shown rounds, so shown could otherwise be one higher.
  return {placed, std::min(placed, shown)};
}

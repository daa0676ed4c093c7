#include "COMMON/RendererProcessors.h"

#include <algorithm>
#include <cmath>

namespace {
// A picture's time on two rasteriser threads, measured on a 15-processor
// machine with Mesa's llvmpipe (at most 113 pictures a second at 1920x1080
// and 51 at 3840x2160): a part for every picture and a part for every pixel.
constexpr double kSecondsPerPicture = 5.3e-3;
constexpr double kSecondsPerPixel = 1.7e-9;
// The share of two threads' time a rain may be planned to take.
constexpr double kPlannedShare = 0.6;
// Beyond this many, as well all of them.
constexpr double kMostPairs = 64.0;
}  // namespace

int RendererProcessors(std::int64_t pixels, double picturesPerSecond) {
  if (!(picturesPerSecond > 0.0)) return kAllProcessors;
  const double seconds = kSecondsPerPicture + kSecondsPerPixel * static_cast<double>(std::max<std::int64_t>(pixels, 0));
  const double pairs = std::ceil(picturesPerSecond * seconds / kPlannedShare);
  if (!(pairs <= kMostPairs)) return kAllProcessors;
  return kFewRendererProcessors * std::max(1, static_cast<int>(pairs));
}

#include "COMMON/RendererProcessors.h"

#include <algorithm>
#include <cmath>

namespace {
// A picture's time on one processor, measured on a 15-processor machine with
// Mesa's llvmpipe drawing on the calling thread (at most 100 pictures a
// second at 1920x1080 and 37 at 3840x2160): a part for every picture and a
// part for every pixel.
constexpr double kSecondsPerPicture = 4.3e-3;
constexpr double kSecondsPerPixel = 2.75e-9;
// The share of a processor's time a rain may be planned to take.
constexpr double kPlannedShare = 0.4;
// Beyond this many, as well all of them.
constexpr double kMostProcessors = 128.0;
}  // namespace

int RendererProcessors(std::int64_t pixels, double picturesPerSecond) {
  if (!(picturesPerSecond > 0.0)) return kAllProcessors;
  const double seconds = kSecondsPerPicture + kSecondsPerPixel * static_cast<double>(std::max<std::int64_t>(pixels, 0));
  const double processors = std::ceil(picturesPerSecond * seconds / kPlannedShare);
  if (!(processors <= kMostProcessors)) return kAllProcessors;
  return std::max(1, static_cast<int>(processors));
}

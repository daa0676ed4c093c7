#include "COMMON/PixelFormatScore.h"

namespace {

constexpr int kDriverFormatBonus = 2000;        // the driver's own, accelerated format
constexpr int kGenericAcceleratedBonus = 1000;  // the system's format, accelerated by the driver
constexpr int kPlainColorBits = 16;             // colour depth beyond this costs half its excess

}  // namespace

bool IsPixelFormatCandidate(const PixelFormatTraits& format) {
  using namespace PixelFormatFlags;
  constexpr std::uint32_t kRequired = kSupportOpenGL | kDrawToWindow | kDoubleBuffer;
  return (format.flags & kRequired) == kRequired && format.pixelType == kTypeRgba;
}

int ScorePixelFormat(const PixelFormatTraits& format) {
  using namespace PixelFormatFlags;
  int score = format.colorBits + 2 * format.depthBits;
  // Integer division truncates toward zero: 24-bit colour loses 4, 32-bit loses 8.
  if (format.colorBits > kPlainColorBits) score += (kPlainColorBits - format.colorBits) / 2;
  if (!(format.flags & kGenericFormat)) {
    score += kDriverFormatBonus;
  } else if (format.flags & kGenericAccelerated) {
    score += kGenericAcceleratedBonus;
  }
  return score;
}

int PickPixelFormat(const std::vector<PixelFormatTraits>& formats) {
  int best = 0;
  int bestScore = 0;  // a candidate must score above 0 to be taken
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (!IsPixelFormatCandidate(formats[i])) continue;
    const int score = ScorePixelFormat(formats[i]);
    if (score > bestScore) {
      bestScore = score;
      best = static_cast<int>(i + 1);
    }
  }
  return best;
}

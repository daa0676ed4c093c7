/*
 * Both pictures are reduced to luma, and five tables of running sums are built from it: each
 * picture's values, their squares and their products. Every window position, one pixel apart, then
 * gets its means, variances and covariance from a few look-ups instead of 64 pixels. Each window's
 * score goes into the overall total and into one region's tally, from which the lowest regional
 * mean is picked.
 */
#include "support/StructuralSimilarity.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {
constexpr int kWindow = 8;
// The usual stabilisers for 8-bit samples: (0.01 x 255)^2 and (0.03 x 255)^2.
constexpr double kMeanStabiliser = 6.5025;
constexpr double kContrastStabiliser = 58.5225;

std::vector<double> Luma(const RgbPicture& p) {
  std::vector<double> y(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
  for (std::size_t i = 0; i < y.size(); ++i) {
    y[i] = 0.299 * p.rgb[3 * i] + 0.587 * p.rgb[3 * i + 1] + 0.114 * p.rgb[3 * i + 2];
  }
  return y;
}

// Sums over any rectangle of a picture-sized table in four look-ups: entry
// (x, y) holds the sum of the values above and left of pixel (x, y).
class AreaSums {
 public:
  // The extra row and column stay 0, so windows at the top or left edge need no special case.
  AreaSums(int width, int height) : stride_(static_cast<std::size_t>(width) + 1), sums_(stride_ * (static_cast<std::size_t>(height) + 1)) {}
  template <class Value>
  void Fill(int width, int height, Value value) {
    for (int y = 0; y < height; ++y) {
      double row = 0;
      for (int x = 0; x < width; ++x) {
        row += value(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
        // The sum of everything above plus this row so far; rows must be filled from the top down.
        At(x + 1, y + 1) = At(x + 1, y) + row;
      }
    }
  }
  double Window(int x, int y) const {
    // The strips left of and above the window are taken away; their shared corner went twice, so
    // it is added back.
    return At(x + kWindow, y + kWindow) - At(x, y + kWindow) - At(x + kWindow, y) + At(x, y);
  }

 private:
  double& At(int x, int y) { return sums_[static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x)]; }
  double At(int x, int y) const { return sums_[static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x)]; }
  // Declared before sums_, whose initialiser uses it.
  std::size_t stride_;
  std::vector<double> sums_;
};

struct RegionTally {
  double sum = 0;
  int windows = 0;
};
}  // namespace

PictureSimilarity StructuralSimilarity(const RgbPicture& a, const RgbPicture& b, int regionSize) {
  const int w = a.width, h = a.height;
  if (a.Empty() || !b.HasSize(w, h) || w < kWindow || h < kWindow || regionSize <= 0) return {};
  const std::vector<double> x = Luma(a), y = Luma(b);
  AreaSums sx(w, h), sy(w, h), sxx(w, h), syy(w, h), sxy(w, h);
  sx.Fill(w, h, [&](std::size_t i) { return x[i]; });
  sy.Fill(w, h, [&](std::size_t i) { return y[i]; });
  sxx.Fill(w, h, [&](std::size_t i) { return x[i] * x[i]; });
  syy.Fill(w, h, [&](std::size_t i) { return y[i] * y[i]; });
  sxy.Fill(w, h, [&](std::size_t i) { return x[i] * y[i]; });

  // Rounded up to keep the cut regions: width 320 with regions of 100 gives 4 columns, the last 20
  // wide.
  const int columns = (w + regionSize - 1) / regionSize, rows = (h + regionSize - 1) / regionSize;
  std::vector<RegionTally> regions(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  constexpr double n = kWindow * kWindow;
  double total = 0;
  long windows = 0;
  for (int top = 0; top + kWindow <= h; ++top) {
    for (int left = 0; left + kWindow <= w; ++left) {
      const double mx = sx.Window(left, top) / n, my = sy.Window(left, top) / n;
      // Variance is the mean of the squares less the square of the mean. It is about 0 in a flat
      // window, where the stabilisers keep the division sound.
      const double vx = sxx.Window(left, top) / n - mx * mx, vy = syy.Window(left, top) / n - my * my;
      const double cxy = sxy.Window(left, top) / n - mx * my;
      const double s = (2 * mx * my + kMeanStabiliser) * (2 * cxy + kContrastStabiliser) /
                       ((mx * mx + my * my + kMeanStabiliser) * (vx + vy + kContrastStabiliser));
      total += s;
      ++windows;
      RegionTally& r = regions[static_cast<std::size_t>(top / regionSize * columns + left / regionSize)];
      r.sum += s;
      ++r.windows;
    }
  }
  // 2.0 lies above any score, so the first region with windows replaces it.
  PictureSimilarity result{total / static_cast<double>(windows), 2.0, 0, 0};
  for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
    const RegionTally& r = regions[static_cast<std::size_t>(i)];
    if (r.windows == 0) continue;  // a sliver at the edge too narrow for a window
    const double mean = r.sum / r.windows;
    if (mean < result.worstRegion) {
      result.worstRegion = mean;
      // With 4 columns of 100 pixels, region 6 starts at x 200, y 100.
      result.worstRegionX = i % columns * regionSize;
      result.worstRegionY = i / columns * regionSize;
    }
  }
  return result;
}

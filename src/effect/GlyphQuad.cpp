#include "effect/GlyphQuad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr std::int32_t kAlphaChannels = 4;
// Linear filtering weighs texels whose centres lie less than one texel from
// the sample; half a texel more keeps the rasteriser's rounding of texture
// coordinates well inside the cut.
constexpr double kReach = 1.5;

// The value a fraction f of the way from `from` to `to`, exact at both ends,
// so that an edge that is not cut keeps its coordinates to the bit.
float Along(float from, float to, double f) {
  const auto t = static_cast<float>(f);
  return (1.0f - t) * from + t * to;
}

std::uint8_t AlphaAt(const Texture& texture, std::int64_t x, std::int64_t y) {
  const std::int64_t w = texture.Width(), h = texture.Height();
  x = ((x % w) + w) % w;  // repeat wrapping, as the textures are set up
  y = ((y % h) + h) % h;
  return texture.Pixels()[(y * w + x) * kAlphaChannels + 3];
}
}  // namespace

GlyphQuad FullQuad(float half, const AtlasCellRect& cell) {
  return {-half, half, -half, half, cell.u0, cell.u1, cell.vBottom, cell.vTop};
}

GlyphQuad ShownQuad(const Texture& texture, float half, const AtlasCellRect& cell, std::uint8_t faintest) {
  const GlyphQuad full = FullQuad(half, cell);
  if (!texture.HasPixels() || texture.Channels() != kAlphaChannels || texture.Width() <= 0 ||
      texture.Height() <= 0) {
    return full;
  }
  // The rectangle in texel units (texel i spans [i, i + 1]).
  const double left = cell.u0 * static_cast<double>(texture.Width());
  const double right = cell.u1 * static_cast<double>(texture.Width());
  const double bottom = cell.vBottom * static_cast<double>(texture.Height());
  const double top = cell.vTop * static_cast<double>(texture.Height());

  // Texels whose reach meets the rectangle, wrapped around the edges.
  double x0 = right, x1 = left, y0 = top, y1 = bottom;
  for (auto y = static_cast<std::int64_t>(std::floor(bottom - kReach)); y <= static_cast<std::int64_t>(top + kReach);
       ++y) {
    for (auto x = static_cast<std::int64_t>(std::floor(left - kReach));
         x <= static_cast<std::int64_t>(right + kReach); ++x) {
      if (AlphaAt(texture, x, y) <= faintest) continue;
      x0 = std::min(x0, static_cast<double>(x) + 0.5 - kReach);
      x1 = std::max(x1, static_cast<double>(x) + 0.5 + kReach);
      y0 = std::min(y0, static_cast<double>(y) + 0.5 - kReach);
      y1 = std::max(y1, static_cast<double>(y) + 0.5 + kReach);
    }
  }
  if (x0 >= x1 || y0 >= y1) return {0, 0, 0, 0, cell.u0, cell.u0, cell.vBottom, cell.vBottom};

  // As fractions of the rectangle, from its lower left corner.
  const double fx0 = std::clamp((x0 - left) / (right - left), 0.0, 1.0);
  const double fx1 = std::clamp((x1 - left) / (right - left), 0.0, 1.0);
  const double fy0 = std::clamp((y0 - bottom) / (top - bottom), 0.0, 1.0);
  const double fy1 = std::clamp((y1 - bottom) / (top - bottom), 0.0, 1.0);
  GlyphQuad shown{};
  shown.x0 = Along(full.x0, full.x1, fx0);
  shown.x1 = Along(full.x0, full.x1, fx1);
  shown.y0 = Along(full.y0, full.y1, fy0);
  shown.y1 = Along(full.y0, full.y1, fy1);
  shown.u0 = Along(full.u0, full.u1, fx0);
  shown.u1 = Along(full.u0, full.u1, fx1);
  shown.v0 = Along(full.v0, full.v1, fy0);
  shown.v1 = Along(full.v0, full.v1, fy1);
  return shown;
}

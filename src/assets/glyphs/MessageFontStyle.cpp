#include "assets/glyphs/MessageFontStyle.h"

namespace {
constexpr float kMessageFill = 0.9f;
// Atlas pixels of the built-in face in the 512 x 512 atlas: cells of 64 rows.
constexpr float kMessageEmPixels = 52.9503f;
constexpr float kMessageBaseline = 13.7983f;
}  // namespace

AtlasStyle MessageFontStyle() {
  AtlasStyle style;
  style.fill = kMessageFill;
  return style;
}

AtlasMetrics MessageFontMetrics() { return {kMessageEmPixels, kMessageBaseline}; }

/*
 * Gives the options their defaults, repairs a loaded fall speed and makes the float colours the
 * scene draws with. The constructor and SetEffectDefaults both apply the option table, so a
 * default is changed there and not here. The float colours are copies: after a colour option
 * changes, UpdateColorVectors has to run again before the scene sees it.
 */
#include "effect/EffectOptions.h"

#include "COMMON/EncodedText.h"
#include "effect/EffectOptionTable.h"

namespace {
constexpr float kByteScale = 255.0f;
constexpr float kSlowestFallSpeed = 0.1f;

}  // namespace

Vector3 ColorVector(COLORREF color) {
  Vector3 v;
  // Red is the lowest byte: ColorRef(100, 225, 117) gives x = 100 / 255, about 0.39.
  v.x = static_cast<float>(color & 0xFFu) / kByteScale;
  v.y = static_cast<float>((color >> 8) & 0xFFu) / kByteScale;
  v.z = static_cast<float>((color >> 16) & 0xFFu) / kByteScale;
  return v;
}

void UpdateColorVectors(const EffectOptions& options, ColorVectors& colors) {
  colors.base = ColorVector(options.baseColor);
  colors.highlight = ColorVector(options.highlightColor);
  colors.background = ColorVector(options.backgroundColor);
  colors.noise = ColorVector(options.noiseColor);
}

EffectOptions::EffectOptions() { ApplyOptionDefaults(EffectOptionTable(), this); }

void SetEffectDefaults(EffectOptions& options) { ApplyOptionDefaults(EffectOptionTable(), &options); }

void SanitizeLoadedOptions(EffectOptions& options) {
  // Written so that a NaN, for which every comparison is false, is replaced too.
  if (!(options.fallSpeed > 0.0f)) options.fallSpeed = kSlowestFallSpeed;
}

const char* CustomSourceLabel(std::int32_t source) {
  switch (source) {
    case CustomFromCharacters: return "Characters in a font";
    case CustomFromPicture: return "Picture of glyph cells";
    // Null marks a value that is not a source.
    default: return nullptr;
  }
}

std::string DefaultMessageLine1() { return EncodedText(ENCODED_TEXT("Let it rain")).Text(); }

std::string DefaultMessageLine2() { return EncodedText(ENCODED_TEXT("falling glyphs")).Text(); }

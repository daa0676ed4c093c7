/*
 * Maps each glyph group to the names of its atlas and mesh resources, and names the other pictures
 * and fonts the effect loads. Names are kept encoded and decoded on each call.
 */
#include "effect/EffectResources.h"

#include "COMMON/EncodedText.h"

namespace {
std::string Decode(const char* encoded) { return EncodedText(encoded).Text(); }
}  // namespace

std::string GlyphAtlasResource(GlyphGroup group) {
  switch (group) {
    case GlyphGroup::A:
    // The custom set shares group A's names, here and for the meshes.
    case GlyphGroup::Custom: return Decode(ENCODED_TEXT("MATRIX"));
    case GlyphGroup::B: return Decode(ENCODED_TEXT("MCODE"));
    case GlyphGroup::D: return Decode(ENCODED_TEXT("INVADERS"));
    case GlyphGroup::C: break;
  }
  // Group C ends here, as would a value outside the enum. Keep both switches in step, so a group's
  // flat and solid glyphs match.
  return Decode(ENCODED_TEXT("COURIER"));
}

std::string GlyphMeshResource(GlyphGroup group) {
  switch (group) {
    case GlyphGroup::A:
    case GlyphGroup::Custom: return Decode(ENCODED_TEXT("MATRIX.MHG"));
    case GlyphGroup::B: return Decode(ENCODED_TEXT("MCODE.MHG"));
    case GlyphGroup::D: return Decode(ENCODED_TEXT("INVADERS.MHG"));
    case GlyphGroup::C: break;
  }
  return Decode(ENCODED_TEXT("COURIER.MHG"));
}

std::string LogoResource() { return Decode(ENCODED_TEXT("LOGO")); }
std::string OverlayFontResource() { return Decode(ENCODED_TEXT("F")); }
std::string ReflectionMapResource() { return Decode(ENCODED_TEXT("BAR")); }
std::string MessageFontResource() { return Decode(ENCODED_TEXT("VELDRA")); }
std::string SparkResource() { return Decode(ENCODED_TEXT("SPARK")); }
std::string MeshTextureName() { return Decode(ENCODED_TEXT("BAR")); }

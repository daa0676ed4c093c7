/*
 * Checks the effect's options from three sides: the default values, the conversion of packed
 * colours to vectors, and the repair of a loaded fall speed. It also checks how a character set
 * number leads to its glyph group, label and resource names. The defaults serve as input to the
 * colour test too, so changing a default colour means changing the expected fractions there.
 */
#include "effect/EffectOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "effect/CharacterSets.h"
#include "effect/EffectResources.h"

namespace {

TEST(EffectOptions, DefaultsAreTheFirstRunsValues) {
  EffectOptions o;
  // A value other than the default, so the check for 10000 shows that the defaults overwrite what
  // was there.
  o.density = 5;
  SetEffectDefaults(o);
  EXPECT_EQ(o.glyph3DMode, Glyph3DEnabled);
  EXPECT_EQ(o.sparks, 1);
  EXPECT_EQ(o.backgroundNoise, 1);
  // Colours are packed as 0x00BBGGRR with red in the lowest byte: 0x0075E164 is red 100, green 225
  // and blue 117, the fractions that the next test expects.
  EXPECT_EQ(o.baseColor, 0x0075E164u);
  EXPECT_EQ(o.highlightColor, 0x00D9FFC8u);
  EXPECT_EQ(o.backgroundColor, 0x00001800u);
  EXPECT_EQ(o.noiseColor, 0x00000000u);
  EXPECT_EQ(o.density, 10000);
  EXPECT_EQ(o.backgroundLines, 1);
  EXPECT_EQ(o.hallucinogenic, 0);
  EXPECT_EQ(o.glyphRotation, 0);
  EXPECT_EQ(o.characterSet, CharsetMatrix1);
  EXPECT_FLOAT_EQ(o.fallSpeed, 1.0f);
  EXPECT_FLOAT_EQ(o.zoomSpeed, 10.0f);
  EXPECT_STREQ(o.messageLine1, DefaultMessageLine1().c_str());
  EXPECT_STREQ(o.messageLine2, DefaultMessageLine2().c_str());
  // Without this, the two comparisons above would also pass if the default message were empty.
  EXPECT_GT(std::strlen(o.messageLine1), 0u);
}

TEST(EffectOptions, ColorVectorsAreTheBytesOver255) {
  // Only the highest of the three colour bytes is set, which must end up in z; a swapped byte
  // order would put it in x.
  const Vector3 blue = ColorVector(0x00FF0000u);
  EXPECT_FLOAT_EQ(blue.x, 0.0f);
  EXPECT_FLOAT_EQ(blue.y, 0.0f);
  EXPECT_FLOAT_EQ(blue.z, 1.0f);

  EffectOptions o;
  SetEffectDefaults(o);
  ColorVectors c{};
  UpdateColorVectors(o, c);
  EXPECT_FLOAT_EQ(c.base.x, 100.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.base.y, 225.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.base.z, 117.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.highlight.y, 1.0f);
  EXPECT_FLOAT_EQ(c.background.y, 24.0f / 255.0f);
  // The default noise colour is black, so all three parts are zero.
  EXPECT_FLOAT_EQ(c.noise.x + c.noise.y + c.noise.z, 0.0f);
}

TEST(EffectOptions, LoadedFallSpeedThatIsNotPositiveRunsAt0_1) {
  // NaN is in the list because every ordered comparison with it is false: a test for "speed <= 0"
  // would let it through.
  for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EffectOptions o;
    o.fallSpeed = bad;
    SanitizeLoadedOptions(o);
    EXPECT_FLOAT_EQ(o.fallSpeed, 0.1f) << bad;
  }
  EffectOptions o;
  // A positive speed must pass unchanged, so the repair may not work as a general limit.
  o.fallSpeed = 2.5f;
  SanitizeLoadedOptions(o);
  EXPECT_FLOAT_EQ(o.fallSpeed, 2.5f);
}

TEST(CharacterSets, GroupsAndResources) {
  EXPECT_EQ(GroupOfCharacterSet(CharsetMatrix1), GlyphGroup::A);
  EXPECT_EQ(GroupOfCharacterSet(CharsetMatrix2), GlyphGroup::B);
  // Relies on the sets from CharsetBinary to CharsetAlphaNumeric having consecutive numbers; a set
  // inserted between them has to belong to group C or this loop fails.
  for (std::int32_t set = CharsetBinary; set <= CharsetAlphaNumeric; ++set) {
    EXPECT_EQ(GroupOfCharacterSet(set), GlyphGroup::C) << set;
  }
  EXPECT_EQ(GroupOfCharacterSet(CharsetInvaders), GlyphGroup::D);
  EXPECT_EQ(GroupOfCharacterSet(CharsetCustom), GlyphGroup::Custom);
  // Out of range behaves like "All chars".
  EXPECT_EQ(GroupOfCharacterSet(-1), GlyphGroup::C);
  EXPECT_EQ(GroupOfCharacterSet(10), GlyphGroup::C);
  // A number out of range still has a group but no label, so callers have to expect null here.
  EXPECT_EQ(CharacterSetLabel(10), nullptr);
  EXPECT_STREQ(CharacterSetLabel(CharsetAlphaNumeric), "Alpha-numeric");
  EXPECT_STREQ(CharacterSetLabel(CharsetCustom), "Custom");

  EXPECT_EQ(GlyphAtlasResource(GlyphGroup::C), "COURIER");
  EXPECT_EQ(GlyphMeshResource(GlyphGroup::C), "COURIER.MHG");
  EXPECT_EQ(GlyphAtlasResource(GlyphGroup::D), "INVADERS");
  EXPECT_EQ(GlyphMeshResource(GlyphGroup::A), "MATRIX.MHG");
  EXPECT_EQ(GlyphMeshResource(GlyphGroup::B), "MCODE.MHG");
  // What the custom group shows when its own art cannot be built.
  EXPECT_EQ(GlyphAtlasResource(GlyphGroup::Custom), "MATRIX");
  EXPECT_EQ(GlyphMeshResource(GlyphGroup::Custom), "MATRIX.MHG");
}

}  // namespace

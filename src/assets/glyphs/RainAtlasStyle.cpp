/*
 * Builds atlas styles from one shared base that takes the squash; the kana variant then raises the
 * fill to 0.84 and adds emboldening.
 */
#include "assets/glyphs/RainAtlasStyle.h"

AtlasStyle RainAtlasStyle(float squash) {
  AtlasStyle style;
  style.squash = squash;
  style.placement = CellPlacement::Centred;
  style.fill = 0.8f;
  style.margin = 4.0f;
  style.glow = 0.7f;
  style.glowRadius = 3.0f;
  return style;
}

AtlasStyle KanaAtlasStyle() {
  AtlasStyle style = RainAtlasStyle(0.5f);
  style.fill = 0.84f;
  style.emboldenEm = 0.035f;
  return style;
}

AtlasStyle SegmentAtlasStyle() { return RainAtlasStyle(2.0f / 3.0f); }

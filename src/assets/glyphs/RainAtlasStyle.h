#pragma once
// The look of the glyph atlases the rain draws from: glyphs centred in their
// cells with a soft glow, narrowed by `squash` for the square glyph quads.
// The built-in symbol atlases and the user's own characters share it.

#include "assets/glyphs/GlyphAtlas.h"

AtlasStyle RainAtlasStyle(float squash);

// The mirrored katakana, in the narrow look of half-width kana.
AtlasStyle KanaAtlasStyle();

// Segment-display digits and letters, and any characters of the user's, in
// their natural proportions on the quad.
AtlasStyle SegmentAtlasStyle();

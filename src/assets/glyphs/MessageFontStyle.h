#pragma once
// The look of the intro message's font: the style its built-in atlas is
// drawn in, and the size and baseline that layout gives its glyphs. Glyphs
// the built-in face lacks are drawn from other fonts at this size on this
// baseline, so that a line mixing both reads as one text.

#include "assets/glyphs/GlyphAtlas.h"

AtlasStyle MessageFontStyle();

// What LayOutAtlas measures for the built-in face's cells in MessageFontStyle
// (the asset tool's test checks the two agree).
AtlasMetrics MessageFontMetrics();

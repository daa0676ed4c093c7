#pragma once
// What the settings page says beside the custom character set's controls:
// why the set cannot be drawn (and that the rain then shows the Matrix1
// glyphs), which typed characters the font lacks, and that a picture's set
// has no solid 3D glyphs. Empty when there is nothing to say.

#include <string>

#include "assets/glyphs/CustomGlyphArt.h"
#include "effect/EffectOptions.h"

// UTF-8, sentences one after the other.
std::string CustomArtNote(const CustomGlyphArt& art, const EffectOptions& options);

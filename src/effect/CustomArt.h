#pragma once
// The art of the custom character set as the options choose it: the typed
// characters in the font the platform finds for them, or the picture at the
// chosen path. Not finding the font or the picture is an error of the art
// like any other; the caller then shows the Matrix1 art.

#include "assets/glyphs/CustomGlyphArt.h"
#include "effect/CustomGlyphSource.h"
#include "effect/EffectOptions.h"

CustomGlyphArt BuildCustomArt(const EffectOptions& options, const CustomGlyphSource& source);

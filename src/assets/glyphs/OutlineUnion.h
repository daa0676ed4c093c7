#pragma once
// Font outlines may overlap themselves or each other (strokes drawn as
// separate or crossing contours, filled by the non-zero rule). A solid needs
// the boundary of the filled area instead: this replaces the contours by the
// simple closed loops that separate filled from empty, filled areas turning
// counter-clockwise and holes clockwise.

#include "assets/glyphs/GlyphShape.h"

GlyphShape FilledBoundary(const GlyphShape& shape);

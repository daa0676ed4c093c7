#pragma once
// What each atlas cell shows, and which cells become 3D glyphs.

#include <vector>

#include "assets/glyphs/GlyphAtlas.h"

// A text font in the layout of the bitmap font (FontCellCharacter).
std::vector<AtlasCell> TextLayoutCells(const FontFace& font);

// Mirrored katakana and digits, with a few marks.
std::vector<AtlasCell> KanaCells(const FontFace& kana);

// Segment-display digits, letters and marks.
std::vector<AtlasCell> SegmentCells(const FontFace& sevenSegment, const FontFace& fourteenSegment);

// The cells, in mesh order, that each glyph set turns into meshes.
std::vector<int> TypewriterMeshCells();  // 40
std::vector<int> KanaMeshCells();        // 32
std::vector<int> SegmentMeshCells();     // 38

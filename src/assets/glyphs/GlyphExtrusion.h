#pragma once
// A 3D glyph: the glyph's filled area as front and back caps, joined by side
// walls along every contour. Caps are flat; the walls are smooth where the
// outline bends gently and keep sharp edges at its corners. The solid is
// closed and all normals point out of it.

#include "assets/glyphs/GlyphShape.h"
#include "assets/glyphs/MeshData.h"

// `shape` in scene units (filled contours counter-clockwise, holes clockwise);
// the caps lie at z = +depth/2 (front, facing the viewer) and -depth/2.
MeshData ExtrudeShape(const GlyphShape& shape, float depth);

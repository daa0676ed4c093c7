#pragma once
// 3D glyphs cut from the outlines of an atlas's cells: each the size and
// shape the flat glyph has on its quad, extruded to the glyph depth, centred
// on its bounds, with the texture mapped across its front.

#include <vector>

#include "assets/glyphs/GlyphAtlas.h"
#include "assets/glyphs/MeshData.h"

inline constexpr float kGlyphCellUnits = 10.0f;  // scene units of one glyph cell (the flat glyph quad)
inline constexpr float kGlyphDepth = 2.5f;       // scene units from front to back of a 3D glyph

// One mesh per entry of meshCells (cell numbers of `cells`), in that order,
// named "Mesh01", "Mesh02", ... An empty cell gives an empty mesh.
std::vector<MeshData> ExtrudeAtlasCells(const std::vector<AtlasCell>& cells, const AtlasStyle& style,
                                        const std::vector<int>& meshCells);

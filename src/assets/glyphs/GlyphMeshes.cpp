/*
 * Lays out the whole atlas once, then scales each requested cell from pixels to scene units,
 * extrudes it, centres it and maps its texture. Measuring the full set gives a mesh the same glyph
 * size as in the atlas, whichever cells are asked for.
 */
#include "assets/glyphs/GlyphMeshes.h"

#include <cstdio>
#include <string>

#include "assets/glyphs/GlyphExtrusion.h"

namespace {

std::string MeshName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "Mesh%02d", number);
  return name;
}

}  // namespace

std::vector<MeshData> ExtrudeAtlasCells(const std::vector<AtlasCell>& cells, const AtlasStyle& style,
                                        const std::vector<int>& meshCells) {
  const AtlasLayout layout = LayOutAtlas(cells, style, kMeshTolerance);
  const float unitsPerPixel = kGlyphCellUnits / layout.cellHeight;
  // Stretches the squashed cell to a square quad. With squash 2/3 and a 2:3 cell the factors
  // cancel, and across equals unitsPerPixel; squash 1 gives 1.5 times that.
  const float across = style.squash * layout.cellHeight / layout.cellWidth * unitsPerPixel;
  std::vector<MeshData> meshes;
  meshes.reserve(meshCells.size());
  for (int cell : meshCells) {
    // Cell numbers must lie in 0 to kAtlasCells - 1, the range that the layout fills.
    const GlyphShape shape =
        Transformed(layout.shapes[static_cast<std::size_t>(cell)], across, 0.0f, unitsPerPixel, 0.0f);
    MeshData mesh = ExtrudeShape(shape, kGlyphDepth);
    CentreMesh(mesh);
    MapFrontTexture(mesh);
    mesh.name = MeshName(static_cast<int>(meshes.size()) + 1);
    meshes.push_back(std::move(mesh));
  }
  return meshes;
}

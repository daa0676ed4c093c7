#pragma once
// Glyph atlases: 12 columns x 8 rows of cells, cell i at column i mod 12 and
// row i div 12 counted from the top. Each glyph is white on black with alpha
// equal to its brightness.
//
// The flat glyphs of the rain are drawn on square quads, while an atlas cell
// is two thirds as wide as it is high; an atlas for them is drawn narrowed by
// `squash` so that the glyph shows in its natural proportions on the quad.
// Text fonts, drawn into cells of the same 2:3 shape, use squash 1.

#include <vector>

#include "assets/FontAtlasTable.h"
#include "assets/glyphs/FontFace.h"
#include "assets/glyphs/GlyphShape.h"
#include "assets/glyphs/Image.h"

inline constexpr int kAtlasColumns = kFontAtlasColumns;
inline constexpr int kAtlasRows = kFontAtlasRows;
inline constexpr int kAtlasCells = kFontAtlasCells;

struct AtlasCell {
  const FontFace* font = nullptr;  // null: an empty cell
  char32_t code = 0;
  bool mirrored = false;  // drawn as in a mirror (left and right swapped)
};

enum class CellPlacement {
  Baseline,  // one baseline for every cell, as text is set
  Centred,   // each glyph centred in its cell
};

struct AtlasStyle {
  int width = 512;  // atlas size in pixels
  int height = 512;
  float squash = 1.0f;  // horizontal scale of the drawn glyph
  CellPlacement placement = CellPlacement::Baseline;
  float fill = 0.86f;       // share of the cell height that the tallest extent takes
  float margin = 2.0f;      // pixels kept clear inside each cell edge
  float emboldenEm = 0.0f;  // outline growth as a share of the em
  float glow = 0.0f;        // strength of a soft halo around the strokes (0: none)
  float glowRadius = 3.0f;  // pixels
};

// The glyphs of an atlas in the size they are drawn, natural proportions (not
// squashed), in atlas pixels: x = 0 at the centre of the cell, y = 0 at its
// bottom edge. Index = cell number; empty shapes for empty cells.
struct AtlasLayout {
  AtlasStyle style;
  float cellWidth = 0.0f;
  float cellHeight = 0.0f;
  std::vector<GlyphShape> shapes;
};

// Curves are flattened to within `tolerance` pixels: finely for drawing, more
// coarsely for the outlines that become meshes.
inline constexpr float kDrawTolerance = 0.08f;
inline constexpr float kMeshTolerance = 0.35f;
AtlasLayout LayOutAtlas(const std::vector<AtlasCell>& cells, const AtlasStyle& style, float tolerance = kDrawTolerance);

// The size and baseline LayOutAtlas gives the glyphs of a set of cells, for
// glyphs of other fonts that are to match them. Atlas pixels.
struct AtlasMetrics {
  float emPixels = 0.0f;  // the em square
  float baseline = 0.0f;  // height of the baseline above a cell's bottom edge
};
AtlasMetrics MeasureAtlas(const std::vector<AtlasCell>& cells, const AtlasStyle& style);

// The layout of cells at the given size and baseline. With baseline
// placement, a glyph reaching out of its cell is shrunk toward its baseline
// until it fits (which a measured set never needs).
AtlasLayout PlaceAtlas(const std::vector<AtlasCell>& cells, const AtlasStyle& style, const AtlasMetrics& metrics,
                       float tolerance = kDrawTolerance);

// The RGBA atlas picture of a layout.
Image DrawAtlas(const AtlasLayout& layout);

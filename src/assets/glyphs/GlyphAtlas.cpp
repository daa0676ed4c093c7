/*
 * Turns a list of font characters into an atlas picture in three stages. MeasureAtlas loads the
 * glyphs at a trial em and derives the em size and baseline that fill the cells; PlaceAtlas loads
 * them again at that size and moves each into coordinates of its own cell; DrawAtlas shifts the
 * shapes to their places in the picture, rasterises them and adds the halo. The squash is applied
 * only in DrawAtlas, so a layout keeps natural proportions.
 */
#include "assets/glyphs/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "assets/glyphs/Rasterise.h"

namespace {

constexpr float kMeasureEm = 100.0f;  // em size at which the cells are measured

GlyphShape LoadCell(const AtlasCell& cell, float emPixels, float emboldenEm, float tolerance) {
  if (!cell.font) return {};
  FontOutlineOptions options;
  options.emPixels = emPixels;
  options.tolerance = tolerance;
  options.embolden = emboldenEm * emPixels;
  GlyphShape shape = cell.font->Shape(cell.code, options);
  // Mirroring about x = 0 throws the glyph to the other side of the pen; PlaceAtlas centres it by
  // its bounds afterwards, so the shift does not show.
  if (cell.mirrored) shape = Transformed(shape, -1.0f, 0.0f, 1.0f, 0.0f);
  return shape;
}

float CellWidth(const AtlasStyle& style) { return static_cast<float>(style.width) / kAtlasColumns; }
float CellHeight(const AtlasStyle& style) { return static_cast<float>(style.height) / kAtlasRows; }

// The share of its size a glyph standing on the baseline keeps so that it
// stays inside its cell: 1 when it fits. The shape's y = 0 is its baseline.
float FitToCell(const Box2& box, float baseline, float cellHeight) {
  // In a cell 64 high with the baseline at 16 there is room for 48 above; a glyph reaching 60
  // keeps 48 / 60 = 0.8 of its size.
  float keep = 1.0f;
  const float roomAbove = cellHeight - baseline, roomBelow = baseline;
  if (box.maxY > roomAbove) keep = std::min(keep, roomAbove / box.maxY);
  if (-box.minY > roomBelow) keep = std::min(keep, roomBelow / -box.minY);
  return std::max(keep, 0.0f);
}

}  // namespace

AtlasMetrics MeasureAtlas(const std::vector<AtlasCell>& cells, const AtlasStyle& style) {
  // The extent that has to fit the cell height.
  Box2 together;
  float tallest = 0.0f;
  for (const AtlasCell& cell : cells) {
    const Box2 box = BoundsOf(LoadCell(cell, kMeasureEm, style.emboldenEm, 0.5f));
    together.Add(box);
    if (!box.empty) tallest = std::max(tallest, box.Height());
  }
  const float cellHeight = CellHeight(style);
  // On a common baseline the highest top and the lowest bottom may belong to different glyphs, so
  // their joint extent must fit. Centred glyphs need only the tallest single one.
  const float extent = style.placement == CellPlacement::Baseline ? together.Height() : tallest;
  const float usable = style.fill * cellHeight;
  AtlasMetrics metrics;
  // With no outline to measure, the trial size stands, which avoids dividing by zero.
  metrics.emPixels = extent > 0.0f ? kMeasureEm * usable / extent : kMeasureEm;
  const float scale = metrics.emPixels / kMeasureEm;
  // Centres the joint extent in the cell. For a cell of 64, fill 0.86 and bounds -20 to 80, the em
  // is 55.04 and the baseline 4.48 + 11.008 = 15.488.
  metrics.baseline = (cellHeight - together.Height() * scale) * 0.5f - together.minY * scale;
  return metrics;
}

AtlasLayout LayOutAtlas(const std::vector<AtlasCell>& cells, const AtlasStyle& style, float tolerance) {
  return PlaceAtlas(cells, style, MeasureAtlas(cells, style), tolerance);
}

AtlasLayout PlaceAtlas(const std::vector<AtlasCell>& cells, const AtlasStyle& style, const AtlasMetrics& metrics,
                       float tolerance) {
  AtlasLayout layout;
  layout.style = style;
  layout.cellWidth = CellWidth(style);
  layout.cellHeight = CellHeight(style);
  const float baseline = metrics.baseline;

  // Dividing by the squash gives the limit before narrowing: a cell 42.67 wide with margin 2 and
  // squash 2/3 allows 58 pixels.
  const float maxWidth = (layout.cellWidth - 2.0f * style.margin) / style.squash;
  const float maxHeight = layout.cellHeight - 2.0f * style.margin;
  for (const AtlasCell& cell : cells) {
    GlyphShape shape = LoadCell(cell, metrics.emPixels, style.emboldenEm, tolerance);
    const Box2 box = BoundsOf(shape);
    if (box.empty) {
      // An empty shape holds the place, since the index in shapes is the cell number.
      layout.shapes.emplace_back();
      continue;
    }
    // Too wide glyphs are narrowed, too tall ones shrunk.
    const float centreX = (box.minX + box.maxX) * 0.5f;
    if (style.placement == CellPlacement::Baseline) {
      const float keep = FitToCell(box, baseline, layout.cellHeight);
      const float ax = box.Width() * keep > maxWidth ? maxWidth / box.Width() : keep;
      shape = Transformed(shape, ax, -centreX * ax, keep, baseline);
    } else {
      const float ax = box.Width() > maxWidth ? maxWidth / box.Width() : 1.0f;
      const float ay = box.Height() > maxHeight ? maxHeight / box.Height() : 1.0f;
      const float centreY = (box.minY + box.maxY) * 0.5f;
      // ay shrinks both directions to fit the height, while ax narrows the width alone.
      shape = Transformed(shape, ax * ay, -centreX * ax * ay, ay, layout.cellHeight * 0.5f - centreY * ay);
    }
    layout.shapes.push_back(std::move(shape));
  }
  // DrawAtlas indexes all kAtlasCells shapes, so a short list is padded; entries past the last
  // cell are dropped.
  layout.shapes.resize(kAtlasCells);
  return layout;
}

Image DrawAtlas(const AtlasLayout& layout) {
  const AtlasStyle& style = layout.style;
  GreyField field(style.width, style.height);
  for (int i = 0; i < kAtlasCells; ++i) {
    const GlyphShape& shape = layout.shapes[static_cast<std::size_t>(i)];
    if (shape.contours.empty()) continue;
    const float left = static_cast<float>(i % kAtlasColumns) * layout.cellWidth;
    // Shapes have y upward, so the bottom edge is counted from the foot of the picture: cell 13 is
    // in column 1, row 1, and in a 512-pixel atlas its bottom is 512 - 2 * 64 = 384.
    const float bottom =
        static_cast<float>(style.height) - static_cast<float>(i / kAtlasColumns + 1) * layout.cellHeight;
    RasteriseShape(Transformed(shape, style.squash, left + layout.cellWidth * 0.5f, 1.0f, bottom), field);
  }
  if (style.glow > 0.0f) {
    const GreyField halo = Blur(field, style.glowRadius);
    // Taking the larger value keeps the strokes at full strength and lets the halo show only
    // around them.
    for (std::size_t k = 0; k < field.values.size(); ++k)
      field.values[k] = std::max(field.values[k], std::min(1.0f, style.glow * halo.values[k]));
  }
  Image image(style.width, style.height, 4);
  for (int y = 0; y < style.height; ++y) {
    for (int x = 0; x < style.width; ++x) {
      const std::uint8_t v = ToByte(field.At(x, y));
      std::uint8_t* p = image.At(x, y);
      p[0] = p[1] = p[2] = p[3] = v;
    }
  }
  return image;
}

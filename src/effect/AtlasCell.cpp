/*
 * Finds the cell by division and scales column and row to texture coordinates: symbol 13 is column
 * 1, row 1, so vTop is 0.875.
 */
#include "effect/AtlasCell.h"

namespace {
constexpr std::int32_t kColumns = 12;
constexpr float kCellWidth = 1.0f / 12.0f;
constexpr float kCellHeight = 0.125f;
}  // namespace

AtlasCellRect AtlasCell(std::int32_t symbol) {
  const std::int32_t column = symbol % kColumns;
  const std::int32_t row = symbol / kColumns;
  AtlasCellRect r{};
  r.u0 = static_cast<float>(column) * kCellWidth;
  r.u1 = r.u0 + kCellWidth;
  r.vTop = 1.0f - static_cast<float>(row) * kCellHeight;
  r.vBottom = r.vTop - kCellHeight;
  return r;
}

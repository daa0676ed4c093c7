/*
 * Looks up a mode's label, checking the range before the table is indexed.
 */
#include "effect/Glyph3DModeLabels.h"

namespace {
constexpr const char* kGlyph3DLabels[kGlyph3DModeCount] = {"Disable", "Enabled", "Mirrory"};
}  // namespace

const char* Glyph3DModeLabel(std::int32_t mode) {
  return mode >= 0 && mode < kGlyph3DModeCount ? kGlyph3DLabels[mode] : nullptr;
}

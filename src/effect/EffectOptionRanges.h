#pragma once
// What the effect's options may be set to, as the settings page offers them:
// the ranges of the three slider options and the names of the 3D glyph
// modes. The option table (which gives a stored value outside its range the
// default), the page and every other front end (the Linux program's flags and
// its settings description) read them here, so they offer the same choices.

#include <cstdint>

#include "config/SliderScale.h"

inline constexpr SliderRule kDensityRule = {0.0f, 30000.0f, 1.0f};
inline constexpr SliderRule kFallSpeedRule = {0.0f, 10.0f, 10.0f};
inline constexpr SliderRule kZoomSpeedRule = {-100.0f, 100.0f, 1.0f};

inline constexpr std::int32_t kGlyph3DModeCount = 3;

// The label of a 3D glyph mode on the settings page ("Disable", "Enabled",
// "Mirrory"); null outside 0 to 2.
const char* Glyph3DModeLabel(std::int32_t mode);

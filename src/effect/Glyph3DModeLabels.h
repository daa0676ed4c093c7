#pragma once
// The names of the 3D glyph modes, as the settings page lists them. The
// effect's option table names them for the other front ends (the Linux
// program's flags and its settings description), so they offer the same
// choices.

#include <cstdint>

inline constexpr std::int32_t kGlyph3DModeCount = 3;

// The label of a 3D glyph mode on the settings page ("Disable", "Enabled",
// "Mirrory"); null outside 0 to 2.
const char* Glyph3DModeLabel(std::int32_t mode);

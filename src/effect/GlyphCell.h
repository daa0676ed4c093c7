#pragma once
// One glyph of a stream. A stream exists only while it is spawned: from then on
// every cell lives on its own, but the cells of one stream share their timing,
// so they step in lockstep and the column stays together.

#include <cstdint>

#include "assets/Vector3.h"

struct GlyphCell {
  Vector3 position;              // centre of the glyph, scene units
  Vector3 velocity;              // (0, 0, zoomSpeed) at spawn; only z is used, units per simulated second
  float angle = 0;               // spin about the vertical axis, radians
  float spinRate = 0;            // radians per simulated second; 0 for most cells
  float color[3] = {};           // red, green, blue, 0 to 1
  float alpha = 0;               // current opacity; negative draws as transparent
  float baseAlpha = 0;           // opacity given at spawn, scaled by the end-of-life fade
  float stepInterval = 0;        // simulated seconds per step
  float stepClock = 0;           // simulated time gathered toward the next step
  float stepDrop = 0;            // change of the vertical position per step: -10 flat, -15 3D
  float sortKey = 0;             // squared length of the spawn position; drawing order
  float changeTimer = 0;         // simulated seconds until the cell jumps to another table place
  std::int8_t symbol = 0;        // atlas cell shown by a flat glyph
  bool is3D = false;             // drawn as a mesh
  bool spark = false;            // a glow sprite behind the glyph (stream heads only)
  std::int32_t stepCount = 0;    // steps taken since spawn
  std::int32_t tableOffset = 0;  // base index into the symbol and mesh tables
  std::int32_t delay = 0;        // steps left before the cell shows; drawn while 0 or less
  std::int32_t age = 0;          // steps taken, the invisible ones included
  std::int32_t lifetime = 0;     // the cell dies when age reaches it
};

#pragma once
// How many noise dots a picture gets. Every dot is placed (two random
// numbers each, so the rain after them draws the same numbers whatever the
// window's size), but past a reference area only some of them are drawn:
// their number grows with the square root of the area, not the area, so a
// large window does not pay for tens of thousands of points. The dots are
// placed anew in every picture and read as a flicker whose look does not
// depend on how many there are per pixel; what a point costs the renderer
// does not shrink with the pixel it covers.

#include <cstdint>

struct NoiseDotCount {
  std::int32_t placed = 0;  // density x area: the random positions drawn
  std::int32_t shown = 0;   // the first ones of them that are drawn
};

// The dots of a width x height viewport at a density in dots per pixel and
// picture; none for an empty viewport or a density of 0 or below.
NoiseDotCount NoiseDotsFor(std::int32_t width, std::int32_t height, float density);

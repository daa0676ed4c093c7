#pragma once
// The thin falling lines behind the glyphs, in window pixels (y up, origin at
// the lower left). A line is born at the top edge, falls at its own speed and
// is dropped in the frame its head goes below the bottom edge; at most one is
// born per frame, up to one line per 10000 pixels.

#include <cstdint>

#include "COMMON/GrowArray.h"
#include "assets/Vector3.h"
#include "effect/RandomGenerator.h"

struct RainLine {
  Vector3 position;     // the head, the lower end; pixels, z always 0
  Vector3 velocity;     // only y is used: pixels per second, negative
  std::int32_t length;  // pixels from the head upward
};

class RainLines {
 public:
  explicit RainLines(RandomGenerator& random) : random_(random) {}

  void SetArea(std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
  }
  // Moves every line by dt seconds (unscaled), drops those below the bottom
  // and adds one line when fewer than the maximum exist. fallSpeed is taken
  // into the speed of the line born now.
  void UpdateLines(float dt, float fallSpeed);
  // The most lines the area holds: width x height x 0.0001.
  std::int32_t MaxLines() const;

  const GrowArray<RainLine>& Lines() const { return lineList_; }

 private:
  RandomGenerator& random_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  GrowArray<RainLine> lineList_{1};
};

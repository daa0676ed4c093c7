#pragma once
// The seeded sparse scene that the render tests compare with their reference
// picture (tests/win/effect/reference/seeded_scene.ppm.gz): its size, frame
// step and seed, and how far a picture may differ from the reference.

#include <cstdint>

#include "support/PictureDifference.h"

namespace seeded_scene {

inline constexpr int kWidth = 320, kHeight = 240;
inline constexpr double kFrame = 1.0 / 30.0;
inline constexpr std::uint32_t kReferenceSeed = 20261222;
// What a seeded picture may differ by from its reference: rounding in the
// rasteriser moves a few edge pixels, nothing more.
inline constexpr int kPixelTolerance = 24;            // per channel, of 255
inline constexpr double kMaxDifferingShare = 0.0005;  // of the pixels
inline constexpr double kMaxMeanDifference = 0.1;     // per channel, of 255

// Whether a picture that differs so from the reference passes for it.
inline bool MatchesReference(const PictureDifference& d) {
  return d.differingShare <= kMaxDifferingShare && d.meanDifference <= kMaxMeanDifference;
}

}  // namespace seeded_scene

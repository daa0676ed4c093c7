#pragma once
// What the Linux program's run takes besides the effect's options: the
// frame-rate and date/time overlays, the target frame rate and the seed of the scene's
// randomness. Defaults come from the table, as the effect's do.

#include <cstdint>

#include "config/OptionTable.h"
#include "effect/ClockSeed.h"

// A frame rate of 0 draws as fast as the display takes frames.
inline constexpr std::int32_t kUncappedFrameRate = 0;
inline constexpr std::int32_t kMaxFrameRate = 1000;

struct RunOptions {
  RunOptions();

  std::int32_t showFrameRate{};  // frame-rate overlay
  std::int32_t showDateTime{};   // date and time overlay, in the locale's words
  std::int32_t frameRate{};      // frames per second the loop is held to, or kUncappedFrameRate
  std::int32_t seed{};           // of the scene's random values, or kClockSeed
};

OptionTable RunOptionTable();

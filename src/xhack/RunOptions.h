#pragma once
// What the Linux program's run takes besides the effect's options: the
// frame-rate and date/time overlays, the target frame rate and the seed of the scene's
// randomness. They live on the command line only, so no row is stored.
// Defaults, ranges and labels come from the table, as the effect's do.

#include <cstddef>
#include <cstdint>
#include <limits>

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

namespace RunOptionRows {
using R = RunOptions;

inline constexpr OptionRow kRows[] = {
    DRZ_NUMBER_OPTION(kNotStored, R, showFrameRate, 0).Labeled("Show frame rate"),
    DRZ_NUMBER_OPTION(kNotStored, R, showDateTime, 0).Labeled("Show date and time"),
    DRZ_NUMBER_OPTION(kNotStored, R, frameRate, 30)
        .Labeled("Frame rate (0: no limit)")
        .Within(kUncappedFrameRate, kMaxFrameRate),
    DRZ_NUMBER_OPTION(kNotStored, R, seed, kClockSeed)
        .Labeled("Seed of the rain (0: from the clock)")
        .Within(kClockSeed, std::numeric_limits<std::int32_t>::max()),
};
}  // namespace RunOptionRows

constexpr OptionTable RunOptionTable() { return RunOptionRows::kRows; }

// The row of a field of RunOptions: RunRow(offsetof(RunOptions, seed)).
consteval const OptionRow& RunRow(std::size_t fieldOffset) { return RowOfField(RunOptionTable(), fieldOffset); }

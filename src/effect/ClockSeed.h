#pragma once
// The seed of the rain's randomness that asks for none: the scenes are
// seeded from the clock's tick count when they are built, so that every run
// differs. Any other seed replays the same rain on a driven clock.

#include <cstdint>

inline constexpr std::uint32_t kClockSeed = 0;

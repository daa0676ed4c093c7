#pragma once
// How many processors the rain's OpenGL driver is started on. A software
// renderer (Mesa's llvmpipe among them) starts one rasteriser thread for each
// processor the process may use when its driver starts, and every picture is
// then handed to all of those threads and back. A paced rain needs a small
// part of that, and on more threads than it needs the hand-overs cost more
// processor time than the spread saves: at 1920x1080 and 30 pictures a
// second, about 13 ms of processor time a picture on two threads against
// 18 to 23 ms on fifteen. So the driver starts on two processors, or on two
// more for each further share of the pictures asked for that two threads
// would need more than 60 % of their time for (the rest is the margin of a
// slower or busier machine); a rain without a frame limit gets them all. A
// hardware driver does its work on the graphics card either way.

#include <cstdint>

inline constexpr int kAllProcessors = 0;       // no limit
inline constexpr int kFewRendererProcessors = 2;  // the fewest the driver starts on

// The processors for pictures of `pixels` drawn `picturesPerSecond` times a
// second (0 or less: as often as they can be), or kAllProcessors.
int RendererProcessors(std::int64_t pixels, double picturesPerSecond);

#pragma once
// How many processors the rain's OpenGL driver is started on. A software
// renderer (Mesa's llvmpipe among them) starts one rasteriser thread for each
// processor the process may use when its driver starts (none when it may use
// one: it then draws on the calling thread), and every picture is handed to
// all of those threads and back. A paced rain needs a small part of that, and on
// more threads than it needs the hand-overs cost more processor time than
// the spread saves: at 1920x1080 and 30 pictures a second, about 10 ms of
// processor time a picture on one processor, 12 ms on two and 18 to 23 ms
// on fifteen. So the driver starts on as many processors as the pictures
// asked for need when each may be planned to take 40 % of its processor
// (the rest is the margin of a slower or busier machine); a rain without a
// frame limit gets them all. A hardware driver does its work on the graphics
// card either way.

#include <cstdint>

inline constexpr int kAllProcessors = 0;  // no limit

// The processors for pictures of `pixels` drawn `picturesPerSecond` times a
// second (0 or less: as often as they can be), at least 1, or kAllProcessors.
int RendererProcessors(std::int64_t pixels, double picturesPerSecond);

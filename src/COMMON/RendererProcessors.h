#pragma once
// How many processors the rain's OpenGL driver is started on. A software
// renderer (Mesa's llvmpipe among them) starts one rasteriser thread for each
// processor the process may use when the driver starts, and every picture is
// then handed to all of those threads and back. The rain needs a small part
// of one processor's time at 30 pictures a second, and on more than two
// threads the hand-overs cost more processor time than the spread saves: at
// 1920x1080, paced at 30 a second, about 14 ms of processor time a picture on
// two threads against 18 to 23 ms on fifteen, while two threads still hold
// the pace at 3840x2160. A hardware driver does its work on the graphics
// card either way.
inline constexpr int kRendererProcessors = 2;

#pragma once
// Where the time of a frame goes: a scene given a probe tells it each time a
// part of its frame is done, and the probe charges the time since the last
// mark to that part (a benchmark reads its clock there, after glFinish when
// it wants what the drawing itself cost). A real run has no probe.

#include <cstddef>

enum class FramePart {
  ModelUpdate,  // spawning, stepping and fading the cells; moving the lines
  Sort,         // the cell list into drawing order
  Backdrop,     // hallucinogenic fade, noise dots, falling lines
  FlatGlyphs,   // the atlas quads
  Sparks,       // the glow sprites of spark heads, in either pass
  Meshes,       // the 3D glyphs
  Overlays,     // date and time, frame rate, intro message, logo
  Clear,        // the colour buffer before a picture
};
inline constexpr std::size_t kFramePartCount = 8;

class FramePartProbe {
 public:
  virtual void Done(FramePart part) = 0;

 protected:
  ~FramePartProbe() = default;
};

#pragma once
// The glyph rain: streams of flat and 3D glyphs falling through a 3D space.
// It is the one main object of the program and plugs into the host through
// the host's virtual operations.

#include "saver/SaverHost.h"

class GlyphRainSaver : public SaverHost {
 public:
  GlyphRainSaver();
  ~GlyphRainSaver() override;
};

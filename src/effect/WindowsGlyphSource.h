#pragma once
// The custom character set's sources on Windows: the installed face of the
// stored name and style (effect/InstalledFontBytes.h) and the picture file at
// its Unicode path, read with the wide API.

#include "effect/CustomGlyphSource.h"

class WindowsGlyphSource : public CustomGlyphSource {
 public:
  bool FaceBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes, int& faceIndex) const override;
  bool PictureBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes) const override;
};

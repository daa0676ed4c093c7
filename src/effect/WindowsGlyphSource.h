#pragma once
// The custom character set's sources on Windows: the picture file at its
// Unicode path, read with the wide API. Installed faces are not looked up
// here: FaceBytes finds none, and a custom set of characters runs with the
// Matrix1 art.

#include "effect/CustomGlyphSource.h"

class WindowsGlyphSource : public CustomGlyphSource {
 public:
  bool FaceBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes, int& faceIndex) const override;
  bool PictureBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes) const override;
};

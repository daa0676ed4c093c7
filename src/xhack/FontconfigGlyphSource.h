#pragma once
// The custom character set's sources on Linux: the font file fontconfig
// matches to the -font pattern (with -font-weight and -italic added), and
// the picture file at its path. A pattern that names a family which is not
// installed finds nothing, rather than the fallback face fontconfig would
// match to any name; a pattern without a family, or with a generic one
// ("sans-serif", "monospace"), takes what fontconfig chooses for it.

#include "effect/CustomGlyphSource.h"

class FontconfigGlyphSource : public CustomGlyphSource {
 public:
  bool FaceBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes, int& faceIndex) const override;
  bool PictureBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes) const override;
};

#pragma once
// Where the art of the custom character set comes from on each system: the
// bytes of the font the options name and of the picture they name. The
// rain builds the art from them (assets/glyphs/CustomGlyphArt.h); each front
// end supplies a source, as it supplies the AssetSource of the built-in art:
// on Windows the face of that name, weight and style as the system has it
// installed, on Linux the file fontconfig matches to the pattern. A source
// that finds nothing makes the custom set run with the built-in Matrix1 art.

#include <cstdint>
#include <vector>

#include "effect/EffectOptions.h"

class CustomGlyphSource {
 public:
  virtual ~CustomGlyphSource() = default;
  // The font file's bytes holding the face that customFontFace,
  // customFontWeight and customFontItalic name, and the face's number among
  // the faces of that file (0 for a file of one face). False when no
  // installed font matches.
  virtual bool FaceBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes, int& faceIndex) const = 0;
  // The bytes of the file at the UTF-8 path customPicture holds. False when
  // it cannot be read.
  virtual bool PictureBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes) const = 0;
};

// A source that finds neither a font nor a picture, for a front end that
// has none (the custom set then runs as Matrix1).
class NoCustomGlyphSource : public CustomGlyphSource {
 public:
  bool FaceBytes(const EffectOptions&, std::vector<std::uint8_t>&, int&) const override { return false; }
  bool PictureBytes(const EffectOptions&, std::vector<std::uint8_t>&) const override { return false; }
};

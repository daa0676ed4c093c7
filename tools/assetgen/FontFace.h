#pragma once
// One font file opened with FreeType, from which glyph outlines are taken at a
// chosen size. The library and face handles are owned here and released when
// the object goes.

#include <memory>
#include <string>

#include "GlyphShape.h"

struct FontOutlineOptions {
  float emPixels = 64.0f;  // the em square, in pixels
  float tolerance = 0.1f;  // largest distance of a flattened curve from the true one, pixels
  float embolden = 0.0f;   // outline growth, pixels (0: none)
};

class FontFace {
 public:
  explicit FontFace(const std::string& path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool IsOpen() const;
  const std::string& Path() const { return path_; }
  bool HasGlyph(char32_t code) const;

  // The outline of one character, y upward with the origin on the baseline at
  // the pen position; filled contours counter-clockwise, holes clockwise. An
  // empty shape for a blank or missing glyph.
  GlyphShape Shape(char32_t code, const FontOutlineOptions& options) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
  std::string path_;
};

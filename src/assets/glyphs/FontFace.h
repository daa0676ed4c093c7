#pragma once
// One font face opened with FreeType, from a file or from bytes in memory,
// from which glyph outlines are taken at a chosen size. The library and face
// handles, and the bytes of a face read from memory, are owned here and
// released when the object goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/glyphs/GlyphShape.h"

struct FontOutlineOptions {
  float emPixels = 64.0f;  // the em square, in pixels
  float tolerance = 0.1f;  // largest distance of a flattened curve from the true one, pixels
  float embolden = 0.0f;   // outline growth, pixels (0: none)
};

class FontFace {
 public:
  // `faceIndex` picks one face of a collection (.ttc); 0 for a single face.
  explicit FontFace(const std::string& path, int faceIndex = 0);
  // The face keeps the bytes for as long as it lives.
  FontFace(std::vector<std::uint8_t> bytes, int faceIndex);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool IsOpen() const;
  // Whether the glyphs are outlines (a face of bitmaps only has none to draw
  // at any size or to extrude).
  bool IsScalable() const;
  const std::string& Path() const { return path_; }  // "" for a face from memory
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

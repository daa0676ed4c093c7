#pragma once
// The art of a custom character set, built when the rain loads its art,
// from one of two sources:
//   - characters the user typed, drawn with a font the user picked: a 12 x 8
//     atlas of 512 x 512 pixels in the look of the rain's symbol atlases
//     (glyphs centred, mirrored as the katakana are, in a soft glow,
//     natural proportions on the square quad) and one 3D glyph per character,
//     extruded from the same outlines with the built-in 3D glyphs' depth,
//     caps, normals, size and centring;
//   - a picture of 12 x 8 glyph cells in any form the picture import reads,
//     white glyphs on black or glyphs in its alpha channel, scaled to the
//     same atlas; it has no outlines, so no 3D glyphs.
// Blanks and repeated characters are left out, and so are characters the
// font has no outline for (they are listed); the characters kept fill the
// cells in the order typed, at most 96. A picture's cells that show nothing
// are never used.
//
// Not here: finding the font (the platform's CustomGlyphSource) or reading
// files; the GL side (SceneAssets turns the art into a texture and meshes).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/FontAtlasTable.h"
#include "assets/glyphs/FontFace.h"
#include "assets/glyphs/Image.h"
#include "assets/glyphs/MeshData.h"
#include "assets/image/DecodedPicture.h"

inline constexpr int kCustomAtlasSize = 512;  // pixels on each side, as the built-in atlases
// The least a picture gives each cell, so that a glyph can show in it.
inline constexpr std::uint32_t kMinPictureCellSide = 4;

enum class CustomArtError {
  NoError,
  TextNotUtf8,        // the characters are not valid text
  NoCharacters,       // nothing but blanks, or nothing at all
  FontNotFound,       // no font of that name is installed (the platform's search)
  FontUnreadable,     // the font's bytes are no font FreeType reads
  BitmapFont,         // a font of bitmaps only: no outlines to draw or extrude
  NoCharacterInFont,  // the font has none of the characters
  PictureNotFound,    // no picture chosen, or its file cannot be read
  PictureUnreadable,  // not a picture of a form the import reads, or broken
  PictureTooSmall,    // fewer than kMinPictureCellSide pixels per cell on a side
  PictureEmpty,       // no cell shows anything
  OutOfMemory,
};

// A sentence for the user, for every error (empty for NoError).
const char* CustomArtErrorText(CustomArtError error);

struct CustomGlyphArt {
  CustomArtError error = CustomArtError::NoError;
  Image atlas;                   // RGBA, kCustomAtlasSize square, top row first; alpha = brightness
  std::vector<MeshData> meshes;  // characters: mesh i shows the character of cell usableCells[i]; pictures: none
  std::vector<int> usableCells;  // the cells that show a glyph, ascending
  std::u32string missing;        // characters the font has no outline for, in the order typed

  bool Usable() const { return error == CustomArtError::NoError; }
  // Nothing but the error.
  static CustomGlyphArt Refused(CustomArtError why) {
    CustomGlyphArt art;
    art.error = why;
    return art;
  }
};

// The characters the cells hold, in order: blanks (any Unicode space, and
// control characters) and repeats left out, at most one per cell. Nothing
// when the text is not valid UTF-8.
std::optional<std::u32string> CustomCellCharacters(std::string_view utf8);

// The art of the characters (UTF-8) in the face.
CustomGlyphArt BuildCharacterArt(std::string_view utf8, const FontFace& face);
// The same for a face read from bytes (faceIndex: the face of a collection).
CustomGlyphArt BuildCharacterArt(std::string_view utf8, std::vector<std::uint8_t> fontBytes, int faceIndex);

// The art of a decoded picture.
CustomGlyphArt BuildPictureArt(const DecodedPicture& picture);
// The same for the bytes of a picture file.
CustomGlyphArt BuildPictureArt(const std::uint8_t* data, std::size_t size);

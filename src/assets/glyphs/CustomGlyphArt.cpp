/*
 * Decides which typed characters get an atlas cell and supplies the user's sentence for each way
 * building the art can fail. The text is decoded first and then filtered one character at a time,
 * so blanks and repeats use up no cell. Neither function keeps any state.
 */
#include "assets/glyphs/CustomGlyphArt.h"

#include <algorithm>

#include "COMMON/Utf8Text.h"

namespace {

// Characters that show nothing of their own: controls, the Unicode spaces
// and the invisible joiners and marks of direction.
bool IsBlank(char32_t c) {
  // The first range covers the control characters and the space, the second DEL, the C1 controls
  // and the no-break space.
  if (c <= 0x20 || (c >= 0x7F && c <= 0xA0)) return true;
  if (c >= 0x2000 && c <= 0x200F) return true;  // spaces, zero-width characters, direction marks
  switch (c) {
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x2060:
    case 0x3000:
    case 0xFEFF: return true;
    default: return false;
  }
}

}  // namespace

const char* CustomArtErrorText(CustomArtError error) {
  switch (error) {
    case CustomArtError::NoError: return "";
    case CustomArtError::TextNotUtf8: return "The characters are not valid text.";
    case CustomArtError::NoCharacters: return "There are no characters to draw.";
    case CustomArtError::FontNotFound: return "The font is not installed.";
    case CustomArtError::FontUnreadable: return "The font cannot be read.";
    case CustomArtError::BitmapFont: return "The font has bitmaps only; choose a scalable font.";
    case CustomArtError::NoCharacterInFont: return "None of the characters is in this font.";
    case CustomArtError::PictureNotFound: return "The picture cannot be opened.";
    case CustomArtError::PictureUnreadable:
      return "The picture is not a BMP, TGA, PCX, PSD, PNG or JPEG file it can read.";
    case CustomArtError::PictureTooSmall: return "The picture is too small for 12 x 8 glyph cells.";
    case CustomArtError::PictureEmpty: return "No cell of the picture shows a glyph.";
    case CustomArtError::OutOfMemory: return "There is not enough memory to build the glyphs.";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

std::optional<std::u32string> CustomCellCharacters(std::string_view utf8) {
  const std::optional<std::u32string> typed = DecodeUtf8(utf8);
  // Invalid text yields nothing, while valid text of blanks alone yields an empty string;
  // BuildCharacterArt reports the two as different errors.
  if (!typed) return std::nullopt;
  std::u32string cells;
  for (char32_t c : *typed) {
    // Once the cells are full the rest of the text is dropped without an error.
    if (cells.size() == static_cast<std::size_t>(kFontAtlasCells)) break;
    // Comparison is by code point, so "A bAa" gives A, b, a: the space and second A are skipped,
    // but the lower-case a counts as new. The search stays short because cells is capped.
    if (IsBlank(c) || cells.find(c) != std::u32string::npos) continue;
    cells.push_back(c);
  }
  return cells;
}

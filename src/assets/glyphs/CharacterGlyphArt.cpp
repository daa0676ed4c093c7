// The custom art of typed characters in a font (CustomGlyphArt.h).
#include <new>

#include "assets/glyphs/CustomGlyphArt.h"
#include "assets/glyphs/GlyphAtlas.h"
#include "assets/glyphs/GlyphMeshes.h"
#include "assets/glyphs/RainAtlasStyle.h"

namespace {

// Whether the face draws the character: it has a glyph for it, and that
// glyph an outline (a blank glyph shows nothing).
bool Draws(const FontFace& face, char32_t c) {
  if (!face.HasGlyph(c)) return false;
  // Only whether there are any contours matters here, so a coarse outline is enough.
  FontOutlineOptions coarse;
  coarse.tolerance = 1.0f;
  return !face.Shape(c, coarse).contours.empty();
}

// Gives each drawable character the next cell, so missing ones leave no gap: for A, X, B with no X
// in the font, A gets cell 0, B gets cell 1, and X goes to the missing list.
CustomGlyphArt Build(const std::u32string& characters, const FontFace& face) {
  CustomGlyphArt art;
  std::vector<AtlasCell> cells;
  for (char32_t c : characters) {
    if (Draws(face, c)) {
      // Taken before the push, the size is the index the new cell is about to get.
      art.usableCells.push_back(static_cast<int>(cells.size()));
      cells.push_back(AtlasCell{&face, c, true});
    } else {
      art.missing.push_back(c);
    }
  }
  if (cells.empty()) {
    // The missing list is kept along with the error, unlike in a refusal.
    art.error = CustomArtError::NoCharacterInFont;
    return art;
  }
  const AtlasStyle style = SegmentAtlasStyle();
  art.atlas = DrawAtlas(LayOutAtlas(cells, style));
  // Uses the same cells and style as the atlas, so mesh i and cell usableCells[i] show the same
  // character.
  art.meshes = ExtrudeAtlasCells(cells, style, art.usableCells);
  return art;
}

}  // namespace

// Checks the text before the font, so bad text is reported even when the font is unreadable too.
CustomGlyphArt BuildCharacterArt(std::string_view utf8, const FontFace& face) {
  try {
    const std::optional<std::u32string> characters = CustomCellCharacters(utf8);
    if (!characters) return CustomGlyphArt::Refused(CustomArtError::TextNotUtf8);
    if (characters->empty()) return CustomGlyphArt::Refused(CustomArtError::NoCharacters);
    if (!face.IsOpen()) return CustomGlyphArt::Refused(CustomArtError::FontUnreadable);
    if (!face.IsScalable()) return CustomGlyphArt::Refused(CustomArtError::BitmapFont);
    return Build(*characters, face);
  } catch (const std::bad_alloc&) {
    return CustomGlyphArt::Refused(CustomArtError::OutOfMemory);
  }
}

CustomGlyphArt BuildCharacterArt(std::string_view utf8, std::vector<std::uint8_t> fontBytes, int faceIndex) {
  try {
    // Built inside the try because reading the font may run out of memory; the face outlives the
    // call that points its cells at it.
    const FontFace face(std::move(fontBytes), faceIndex);
    return BuildCharacterArt(utf8, face);
  } catch (const std::bad_alloc&) {
    return CustomGlyphArt::Refused(CustomArtError::OutOfMemory);
  }
}

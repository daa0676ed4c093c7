/*
 * Builds the text shown beside the custom set's controls from finished art and the options it was
 * made from. Art that cannot be used gives a refusal, and usable art with gaps gives the list of
 * missing characters, so the two never appear together. The remark on flat 3D streams depends on
 * the options alone and can follow either.
 */
#include "effect/CustomArtNote.h"

#include "COMMON/Utf8Text.h"

namespace {

// The first thing to do when nothing has been chosen yet, else why the
// chosen font or picture cannot be drawn.
std::string Refusal(const CustomGlyphArt& art, const EffectOptions& options) {
  if (art.error == CustomArtError::FontNotFound && options.customFontFace[0] == '\0')
    return "Choose a font with Font...";
  if (art.error == CustomArtError::PictureNotFound && options.customPicture[0] == '\0')
    return "Choose a picture with Picture...";
  return std::string(CustomArtErrorText(art.error)) + " The rain shows the Matrix1 glyphs instead.";
}

// One missing character reads "1 character is not in this font: x", two read "2 characters are not
// in this font: x y".
std::string MissingCharacters(const std::u32string& missing) {
  std::string note = std::to_string(missing.size());
  note += missing.size() == 1 ? " character is not in this font: " : " characters are not in this font: ";
  for (std::size_t i = 0; i < missing.size(); ++i) {
    if (i > 0) note += ' ';
    AppendUtf8(missing[i], note);
  }
  return note;
}

void AddSentence(std::string& note, const std::string& sentence) {
  if (!note.empty()) note += ' ';
  note += sentence;
}

}  // namespace

std::string CustomArtNote(const CustomGlyphArt& art, const EffectOptions& options) {
  std::string note;
  if (!art.Usable()) {
    AddSentence(note, Refusal(art, options));
  } else if (!art.missing.empty()) {
    AddSentence(note, MissingCharacters(art.missing));
  }
  // Tested apart from the art's state, so it is also said after a refusal.
  if (options.customSource == CustomFromPicture && options.glyph3DMode != Glyph3DDisable)
    AddSentence(note, "3D streams of a picture set are drawn flat.");
  return note;
}

// What the settings page says beside the custom character set's controls.
#include "effect/CustomArtNote.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/CaseName.h"

namespace {

// The inputs the note depends on, in the order the table gives them, and the exact text expected.
// An empty note means there is nothing to tell.
struct NoteCase {
  const char* name;
  CustomArtError error;
  std::u32string missing;
  std::int32_t source;
  std::int32_t glyph3DMode;
  const char* face;
  const char* picture;
  std::string note;
};
DRZ_PRINT_CASE_BY_NAME(NoteCase)

class ArtNote : public ::testing::TestWithParam<NoteCase> {};

// Builds the art directly from an error and a list of missing characters, so no font or picture
// has to be loaded. The note also needs the options: the same error reads differently depending on
// whether a font or picture was chosen at all.
TEST_P(ArtNote, SaysWhatIsMissingOrUnusable) {
  const NoteCase& c = GetParam();
  // Used for the cases without an error as well; the missing characters are filled in afterwards.
  CustomGlyphArt art = CustomGlyphArt::Refused(c.error);
  art.missing = c.missing;
  EffectOptions options;
  options.customSource = c.source;
  options.glyph3DMode = c.glyph3DMode;
  std::strcpy(options.customFontFace, c.face);
  std::strcpy(options.customPicture, c.picture);
  EXPECT_EQ(CustomArtNote(art, options), c.note);
}

constexpr auto kOk = CustomArtError::NoError;
constexpr auto kChars = CustomFromCharacters;
constexpr auto kPicture = CustomFromPicture;
// Begins with a space because it follows another sentence.
const std::string kInstead = " The rain shows the Matrix1 glyphs instead.";
// Has no leading space, as it can be the whole note; where it follows another sentence, the table
// adds the space itself.
const std::string kFlat = "3D streams of a picture set are drawn flat.";

// Pairs of cases differ in one respect. FontNotFound with an empty face asks for a font, without
// the sentence about Matrix1, while with a face it reports that the font is gone. One missing
// character takes "character is", three take "characters are". For a picture, both 3D modes bring
// the remark about flat streams and the disabled mode drops it. The broken picture in 3D shows the
// order when all parts apply: the reason, then the replacement, then the flat streams.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtNote,
    ::testing::Values(NoteCase{"every_character_drawn", kOk, U"", kChars, Glyph3DEnabled, "Face", "", ""},
                      NoteCase{"three_characters_missing", kOk, U"\u2C80\u2C82\u2C84", kChars, Glyph3DEnabled, "Face",
                               "", "3 characters are not in this font: \u2C80 \u2C82 \u2C84"},
                      NoteCase{"one_character_missing", kOk, U"\u05D0", kChars, Glyph3DDisable, "Face", "",
                               "1 character is not in this font: \u05D0"},
                      NoteCase{"no_font_chosen_yet", CustomArtError::FontNotFound, U"", kChars, Glyph3DEnabled, "", "",
                               "Choose a font with Font..."},
                      NoteCase{"chosen_font_gone", CustomArtError::FontNotFound, U"", kChars, Glyph3DEnabled, "Face",
                               "", "The font is not installed." + kInstead},
                      NoteCase{"bitmap_font", CustomArtError::BitmapFont, U"", kChars, Glyph3DEnabled, "Face", "",
                               "The font has bitmaps only; choose a scalable font." + kInstead},
                      NoteCase{"no_picture_chosen_yet", CustomArtError::PictureNotFound, U"", kPicture, Glyph3DDisable,
                               "", "", "Choose a picture with Picture..."},
                      NoteCase{"picture_in_3d", kOk, U"", kPicture, Glyph3DEnabled, "", "C:\\a.png", kFlat},
                      NoteCase{"picture_in_mirrored_3d", kOk, U"", kPicture, Glyph3DMirrory, "", "C:\\a.png", kFlat},
                      NoteCase{"picture_flat_only", kOk, U"", kPicture, Glyph3DDisable, "", "C:\\a.png", ""},
                      NoteCase{"broken_picture_in_3d", CustomArtError::PictureUnreadable, U"", kPicture, Glyph3DEnabled,
                               "", "C:\\a.png",
                               "The picture is not a BMP, TGA, PCX, PSD, PNG or JPEG file it can read." + kInstead +
                                   " " + kFlat}),
    CaseName<NoteCase>);

}  // namespace

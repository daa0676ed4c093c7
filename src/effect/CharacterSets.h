#pragma once
// The character sets of the glyph rain. Each value of the characterSet option
// names the symbols drawn as flat glyphs and the glyph group (an atlas and a
// mesh set) they come from. Groups: A and B are the two symbol atlases, C the
// monospaced face laid out like the bitmap font (cell k holds the character
// 32 + k), D the invader figures, Custom the user's own characters or picture
// of glyph cells, built when the art is loaded (with group A's art instead
// when nothing of it is usable).

#include <cstdint>

enum class GlyphGroup { A, B, C, D, Custom };

// Values of characterSet.
enum CharacterSet : std::int32_t {
  CharsetMatrix1 = 0,
  CharsetMatrix2 = 1,
  CharsetBinary = 2,
  CharsetAllChars = 3,
  CharsetNumeric = 4,
  CharsetSymbols = 5,
  CharsetAlphabet = 6,
  CharsetAlphaNumeric = 7,
  CharsetInvaders = 8,
  CharsetCustom = 9,
};
inline constexpr std::int32_t kCharacterSetCount = 10;

// Atlas cells that the sets single out (group C layout).
inline constexpr std::int32_t kAtlasCells = 96;
inline constexpr std::int32_t kCellDigitZero = 16;  // "0"
inline constexpr std::int32_t kDigitCount = 10;     // "0" to "9"
inline constexpr std::int32_t kCellLetterA = 33;    // "A"
inline constexpr std::int32_t kLetterCount = 26;    // "A" to "Z"
inline constexpr std::int32_t kSymbolCells = 16;    // space and "!" to "/"
inline constexpr std::int32_t kInvaderFigures = 5;  // cells 0 to 4 of atlas D

// The group of a character set; values outside 0 to 9 behave like "All chars".
GlyphGroup GroupOfCharacterSet(std::int32_t characterSet);

// The label of a character set on the settings page; null outside 0 to 9.
const char* CharacterSetLabel(std::int32_t characterSet);

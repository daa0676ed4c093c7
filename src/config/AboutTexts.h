#pragma once
// The About page's texts, kept encoded: the product line, what the program
// is, and the credits that the licences of its art ask for.

#include "COMMON/EncodedText.h"

namespace AboutTexts {
inline const char* PageTitle() { return ENCODED_TEXT("About"); }
inline const char* LinkTooltip() {
  return ENCODED_TEXT("Prepares an e-mail to Quorvane Graphics with a short report of this computer");
}
// Formatted with the product name and the version number.
inline const char* ProductLineFormat() { return ENCODED_TEXT("%s %.1f\r\n\r\n"); }
inline const char* Description() {
  return ENCODED_TEXT(
      "Streams of glyphs fall through a 3D space, drawn with OpenGL. Copyright Quorvane Graphics.\r\n\r\n"
      "The support button prepares an e-mail in your mail program with a short report of this computer "
      "(Windows version, processor, memory and OpenGL driver); nothing is sent until you send it.\r\n\r\n");
}
inline const char* Credits() {
  return ENCODED_TEXT(
      "The katakana glyphs are based on Sawarabi Gothic by mshio (Creative Commons Attribution 3.0). "
      "Other glyphs are drawn from Courier Prime, DSEG and Berenika (SIL Open Font License 1.1) "
      "and DejaVu Sans (Bitstream Vera licence).");
}
}  // namespace AboutTexts

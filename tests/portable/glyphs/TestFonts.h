#pragma once
// The installed fonts the glyph tests draw with, and a face of bitmaps only
// made on the spot (Debian installs none by default).

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string FontPath(const char* underRoot) { return std::string(DRZ_FONT_ROOT) + "/" + underRoot; }

// Latin, Greek (with the Coptic letters of its block), Cyrillic, Hebrew and
// Arabic; not the Coptic block itself.
inline const std::string kLatinFont = FontPath("truetype/dejavu/DejaVuSans.ttf");
// Kana and kanji.
inline const std::string kCjkFont = FontPath("truetype/sawarabi-gothic/sawarabi-gothic-medium.ttf");

inline std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::uint8_t> TextBytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A BDF font of one 8 x 8 bitmap glyph, "A", in the Unicode encoding.
inline std::vector<std::uint8_t> BitmapOnlyFont() {
  return TextBytes(
      "STARTFONT 2.1\n"
      "FONT -drizzlet-tiny-medium-r-normal--8-80-75-75-c-80-iso10646-1\n"
      "SIZE 8 75 75\n"
      "FONTBOUNDINGBOX 8 8 0 0\n"
      "STARTPROPERTIES 4\n"
      "FONT_ASCENT 8\n"
      "FONT_DESCENT 0\n"
      "CHARSET_REGISTRY \"ISO10646\"\n"
      "CHARSET_ENCODING \"1\"\n"
      "ENDPROPERTIES\n"
      "CHARS 1\n"
      "STARTCHAR A\n"
      "ENCODING 65\n"
      "SWIDTH 1000 0\n"
      "DWIDTH 8 0\n"
      "BBX 8 8 0 0\n"
      "BITMAP\n"
      "18\n24\n42\n42\n7E\n42\n42\n00\n"
      "ENDCHAR\n"
      "ENDFONT\n");
}

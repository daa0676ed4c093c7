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

// A font collection (.ttc) of the given font files, in that order: the
// collection header, then each file whole at a 4-byte boundary, the offsets
// of its tables moved by where it starts (a collection counts them from the
// start of the collection).
inline std::vector<std::uint8_t> FontCollection(const std::vector<std::vector<std::uint8_t>>& fonts) {
  auto put32 = [](std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int k = 0; k < 4; ++k)
      out[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value >> (24 - 8 * k));
  };
  auto get32 = [](const std::vector<std::uint8_t>& in, std::size_t at) {
    return std::uint32_t{in[at]} << 24 | std::uint32_t{in[at + 1]} << 16 | std::uint32_t{in[at + 2]} << 8 | in[at + 3];
  };
  constexpr std::size_t kHeaderBytes = 12, kTableRecordBytes = 16, kFirstTableRecord = 12, kOffsetInRecord = 8;
  std::vector<std::uint8_t> out(kHeaderBytes + 4 * fonts.size(), 0);
  put32(out, 0, 0x74746366);  // 'ttcf'
  put32(out, 4, 0x00010000);
  put32(out, 8, static_cast<std::uint32_t>(fonts.size()));
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    while (out.size() % 4 != 0) out.push_back(0);
    const std::size_t base = out.size();
    put32(out, kHeaderBytes + 4 * i, static_cast<std::uint32_t>(base));
    out.insert(out.end(), fonts[i].begin(), fonts[i].end());
    const std::size_t tables = std::size_t{fonts[i][4]} << 8 | fonts[i][5];
    for (std::size_t t = 0; t < tables; ++t) {
      const std::size_t at = base + kFirstTableRecord + t * kTableRecordBytes + kOffsetInRecord;
      put32(out, at, get32(out, at) + static_cast<std::uint32_t>(base));
    }
  }
  return out;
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

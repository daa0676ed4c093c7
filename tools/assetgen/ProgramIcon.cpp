/*
 * Builds the program's icon file in memory, with no input but the constants here. Each size is
 * drawn on its own rather than scaled, then wrapped as a headerless-file bitmap with its mask. The
 * directory is written before the images, so every image must be complete first: its length fixes
 * its entry and the offset of the next one.
 */
#include "ProgramIcon.h"

#include <algorithm>
#include <array>

#include "assets/glyphs/Image.h"

namespace {

constexpr std::array<int, 2> kIconSizes = {32, 16};
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kDirectoryBytes = 6;
constexpr std::uint32_t kEntryBytes = 16;

struct Stream {
  int column;   // in cells
  // Must stay below 1: the drawing loop runs down to the head row without checking the picture's
  // height.
  double head;  // head position as a share of the height
};
constexpr std::array<Stream, 3> kStreams = {{{1, 0.45}, {4, 0.95}, {6, 0.7}}};

// Rows of B, G, R, A pixels, top row first.
Image DrawIcon(int size) {
  Image image(size, size, 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) image.At(x, y)[3] = 255;
  // The picture is eight cells wide, so a cell is 4 pixels at size 32 and 2 at size 16.
  const int cell = std::max(size / 8, 2);
  for (const Stream& s : kStreams) {
    const int headRow = static_cast<int>(s.head * size);
    for (int y = 0; y <= headRow; ++y) {
      const bool atHead = headRow - y < cell;
      // The trail brightens toward the head. At size 32 the first stream has head row 14, so row 6
      // gets 60 + 150 * 6 / 14 = 124.
      const int brightness = atHead ? 255 : static_cast<int>(60 + 150.0 * y / std::max(headRow, 1));
      const int x0 = s.column * cell;
      // A glyph mark: a broken vertical bar with a notch every other cell.
      if ((y / cell) % 2 != 0 && (y % cell) == cell - 1) continue;
      // The larger icon leaves one dark column at the right of each stream; at 16 pixels a cell is
      // too narrow to spare it.
      for (int x = x0; x < std::min(x0 + cell - (size > 16 ? 1 : 0), size); ++x) {
        // Drops every third pixel across, shifted by one from cell to cell, to break up the trail;
        // the head stays solid.
        if ((y / cell + x) % 3 == 0 && !atHead) continue;
        const int other = atHead ? 255 : brightness / 5;
        std::uint8_t* p = image.At(x, y);
        // Red and blue are equal, so their order in the pixel does not affect the result.
        p[0] = static_cast<std::uint8_t>(other);
        p[1] = static_cast<std::uint8_t>(brightness);
        p[2] = static_cast<std::uint8_t>(other);
      }
    }
  }
  return image;
}

// Low byte first, as the icon format requires; bits above the lowest 16 are dropped.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// One icon image: the bitmap header (height doubled for the mask), the
// colour rows bottom first, and an all-clear mask.
std::vector<std::uint8_t> IconImage(int size) {
  const auto s = static_cast<std::uint32_t>(size);
  std::vector<std::uint8_t> out;
  PutU32(out, kInfoHeaderBytes);
  PutU32(out, s);
  PutU32(out, 2 * s);
  PutU16(out, 1);   // planes
  PutU16(out, 32);  // bits per pixel
  // The six remaining header fields, zero here, bring the header to its declared 40 bytes.
  for (int i = 0; i < 6; ++i) PutU32(out, 0);
  const std::vector<std::uint8_t> rows = BottomUpPixels(DrawIcon(size));
  out.insert(out.end(), rows.begin(), rows.end());
  // Mask rows hold one bit per pixel, padded to 4 bytes: both 16 and 32 pixels take 4.
  const std::uint32_t maskRow = (s + 31) / 32 * 4;
  out.resize(out.size() + maskRow * s, 0);
  return out;
}

}  // namespace

std::vector<std::uint8_t> ProgramIconFile() {
  std::vector<std::vector<std::uint8_t>> images;
  for (int size : kIconSizes) images.push_back(IconImage(size));
  std::vector<std::uint8_t> out;
  PutU16(out, 0);
  PutU16(out, 1);  // an icon
  PutU16(out, static_cast<std::uint32_t>(images.size()));
  // Image data starts after the directory and its entries: 6 + 2 * 16 = 38 for two images.
  std::uint32_t offset = kDirectoryBytes + kEntryBytes * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto size = static_cast<std::uint8_t>(kIconSizes[i]);
    out.insert(out.end(), {size, size, 0, 0});
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, static_cast<std::uint32_t>(images[i].size()));
    PutU32(out, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  // Must follow the order of the entries, since the offsets were added up in that order.
  for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

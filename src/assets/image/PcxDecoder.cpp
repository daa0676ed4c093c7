// PCX: a 128-byte header and run-length encoded scan lines (a byte with both
// top bits set repeats the next byte as often as its low six bits say; any
// other byte stands for itself). Each scan line holds one line per plane of
// bytesPerLine bytes. 8-bit pictures of one plane take their colours from a
// 256-entry palette at the end of the file (a 12 byte, then R G B triples);
// 24-bit pictures store red, green and blue lines in three planes.
#include <vector>

#include "assets/image/ByteReader.h"
#include "assets/image/PictureDecoders.h"

namespace {

constexpr std::size_t kHeaderBytes = 128;
constexpr std::size_t kPaletteBytes = 768;
constexpr std::uint8_t kPaletteMark = 12;
constexpr std::uint8_t kRunFlags = 0xC0;
constexpr std::uint8_t kRunCountMask = 0x3F;
// A two-byte run gives at most 63 bytes of a line.
constexpr std::uint64_t kRunBytesPerByte = 32;

struct PcxHeader {
  std::uint8_t bitsPerPixel = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t planes = 0;
  std::uint16_t bytesPerLine = 0;
};

bool ReadHeader(ByteReader& in, PcxHeader& header) {
  in.Skip(3);  // maker mark, version, encoding (checked when recognised)
  header.bitsPerPixel = in.U8();
  const std::uint16_t xMin = in.U16LE(), yMin = in.U16LE(), xMax = in.U16LE(), yMax = in.U16LE();
  in.Seek(65);
  header.planes = in.U8();
  header.bytesPerLine = in.U16LE();
  if (!in.Ok() || xMax < xMin || yMax < yMin) return false;
  header.width = xMax - xMin + 1u;
  header.height = yMax - yMin + 1u;
  return header.bitsPerPixel == 8 && (header.planes == 1 || header.planes == 3) &&
         header.bytesPerLine >= header.width && in.Seek(kHeaderBytes);
}

// Expands the runs into exactly the bytes of every scan line.
bool ExpandRuns(ByteReader& in, std::vector<std::uint8_t>& lines) {
  for (std::size_t filled = 0; filled < lines.size();) {
    std::uint8_t value = in.U8();
    std::size_t count = 1;
    if ((value & kRunFlags) == kRunFlags) {
      count = value & kRunCountMask;
      value = in.U8();
    }
    if (!in.Ok()) return false;
    for (; count > 0 && filled < lines.size(); --count) lines[filled++] = value;
  }
  return true;
}

}  // namespace

HRESULT DecodePcx(const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
  picture = DecodedPicture{};
  ByteReader in(data, size);
  PcxHeader header;
  if (size < kHeaderBytes || !ReadHeader(in, header)) return E_FAIL;
  const bool paletted = header.planes == 1;
  // The palette and its mark close the file; the lines end before them.
  if (paletted && (size < kHeaderBytes + kPaletteBytes + 1 || data[size - kPaletteBytes - 1] != kPaletteMark)) {
    return E_FAIL;
  }
  const std::size_t encodedBytes = size - kHeaderBytes - (paletted ? kPaletteBytes + 1 : 0);
  const std::uint64_t lineBytes = std::uint64_t{header.bytesPerLine} * header.planes;
  const std::uint64_t allLineBytes = lineBytes * header.height;
  if (!PlausiblePictureSize(header.width, header.height, encodedBytes, kRunBytesPerByte) ||
      allLineBytes > encodedBytes * kRunBytesPerByte || allLineBytes > kMaxPicturePixels * 3) {
    return E_FAIL;
  }
  std::vector<std::uint8_t> lines(static_cast<std::size_t>(allLineBytes));
  ByteReader encoded(data + kHeaderBytes, encodedBytes);
  if (!ExpandRuns(encoded, lines)) return E_FAIL;
  const HRESULT allocated = AllocatePicture(picture, header.width, header.height);
  if (FAILED(allocated)) return allocated;
  const std::uint8_t* palette = data + size - kPaletteBytes;
  for (std::uint32_t y = 0; y < header.height; ++y) {
    const std::uint8_t* line = lines.data() + y * lineBytes;
    for (std::uint32_t x = 0; x < header.width; ++x) {
      std::uint8_t* out = picture.Pixel(x, y);
      if (paletted) {
        const std::uint8_t* rgb = palette + 3u * line[x];
        out[0] = rgb[2], out[1] = rgb[1], out[2] = rgb[0];
      } else {
        out[0] = line[x + 2u * header.bytesPerLine];
        out[1] = line[x + header.bytesPerLine];
        out[2] = line[x];
      }
    }
  }
  return S_OK;
}

// Windows bitmaps: the 14-byte file header, then an OS/2 core header (12 bytes)
// or a Windows information header (40 bytes and its longer versions), an
// optional palette, and the rows, bottom-up unless the height is negative.
// Rows are padded to four bytes; RLE8 and RLE4 data is a stream of runs and
// escapes instead.
#include <algorithm>
#include <array>

#include "assets/image/ByteReader.h"
#include "assets/image/ChannelMask.h"
#include "assets/image/PictureDecoders.h"

namespace {

constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kMaskedInfoHeaderBytes = 52;  // the three masks inside the header
constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
// A run of RLE data covers at most 255 pixels with two bytes.
constexpr std::uint64_t kRlePixelsPerByte = 128;

struct BmpHeader {
  std::uint32_t dataOffset = 0;
  std::uint32_t headerBytes = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: top row first
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t coloursUsed = 0;
  std::array<ChannelMask, 4> masks{};  // red, green, blue, alpha
};

using Palette = std::array<DecodedColour, 256>;

bool ReadHeader(ByteReader& in, BmpHeader& header) {
  in.Skip(10);
  header.dataOffset = in.U32LE();
  header.headerBytes = in.U32LE();
  if (header.headerBytes == kCoreHeaderBytes) {
    header.width = in.U16LE();
    header.height = in.U16LE();
    if (in.U16LE() != 1) return false;
    header.bitsPerPixel = in.U16LE();
    return in.Ok();
  }
  if (header.headerBytes < kInfoHeaderBytes) return false;
  header.width = in.I32LE();
  header.height = in.I32LE();
  if (in.U16LE() != 1) return false;
  header.bitsPerPixel = in.U16LE();
  header.compression = in.U32LE();
  in.Skip(12);  // image size and resolution
  header.coloursUsed = in.U32LE();
  in.Skip(4);
  const bool masked = header.compression == kBitFields || header.compression == kAlphaBitFields;
  if (masked) {
    // The masks follow a plain information header or lie inside a longer one:
    // the same place in the file either way.
    const std::size_t maskCount = header.compression == kAlphaBitFields ? 4 : 3;
    in.Seek(kFileHeaderBytes + kInfoHeaderBytes);
    for (std::size_t i = 0; i < maskCount; ++i) header.masks[i] = ChannelMask(in.U32LE());
    if (header.headerBytes >= kMaskedInfoHeaderBytes + 4 && maskCount == 3) header.masks[3] = ChannelMask(in.U32LE());
  }
  return in.Ok();
}

bool Consistent(const BmpHeader& header) {
  if (header.width <= 0 || header.height == 0) return false;
  switch (header.compression) {
    case kRgb:
      return header.bitsPerPixel == 1 || header.bitsPerPixel == 4 || header.bitsPerPixel == 8 ||
             header.bitsPerPixel == 16 || header.bitsPerPixel == 24 || header.bitsPerPixel == 32;
    case kRle8: return header.bitsPerPixel == 8 && header.height > 0;
    case kRle4: return header.bitsPerPixel == 4 && header.height > 0;
    case kBitFields:
    case kAlphaBitFields:
      if (header.bitsPerPixel != 16 && header.bitsPerPixel != 32) return false;
      for (const ChannelMask& mask : header.masks) {
        if (!mask.Contiguous()) return false;
      }
      return true;
    default: return false;
  }
}

// The palette after the headers: four bytes per entry, three for a core
// header. Some writers declare more colours than the pixels can index; the
// first 2^bits entries are the palette then. Entries the file does not give
// before its pixel data are opaque black, as is any index past them.
bool ReadPalette(ByteReader& in, const BmpHeader& header, Palette& palette) {
  palette.fill(kOpaqueBlack);
  if (header.bitsPerPixel > 8) return true;
  const std::uint32_t capacity = 1u << header.bitsPerPixel;
  std::size_t count = header.coloursUsed == 0 ? capacity : std::min(header.coloursUsed, capacity);
  // Only pictures of more than 8 bits have colour masks, so a palette
  // follows the headers directly.
  const std::size_t start = kFileHeaderBytes + header.headerBytes;
  const std::size_t entryBytes = header.headerBytes == kCoreHeaderBytes ? 3 : 4;
  if (header.dataOffset >= start) count = std::min(count, (header.dataOffset - start) / entryBytes);
  if (!in.Seek(start)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    palette[i][0] = in.U8();
    palette[i][1] = in.U8();
    palette[i][2] = in.U8();
    if (entryBytes == 4) in.U8();
  }
  return in.Ok();
}

// Default masks of 16-bit (5-5-5) and 32-bit (8-8-8, no alpha) pixels.
void DefaultMasks(BmpHeader& header) {
  if (header.compression != kRgb) return;
  if (header.bitsPerPixel == 16) {
    header.masks = {ChannelMask(0x7C00), ChannelMask(0x03E0), ChannelMask(0x001F), ChannelMask()};
  } else if (header.bitsPerPixel == 32) {
    header.masks = {ChannelMask(0x00FF0000), ChannelMask(0x0000FF00), ChannelMask(0x000000FF), ChannelMask()};
  }
}

void DecodeRow(const std::uint8_t* row, const BmpHeader& header, const Palette& palette, std::uint8_t* out,
               std::uint32_t width) {
  for (std::uint32_t x = 0; x < width; ++x, out += 4) {
    switch (header.bitsPerPixel) {
      case 1: StoreColour(out, palette[(row[x / 8] >> (7 - x % 8)) & 1]); break;
      case 4: StoreColour(out, palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F]); break;
      case 8: StoreColour(out, palette[row[x]]); break;
      case 24: StoreColour(out, {row[3 * x], row[3 * x + 1], row[3 * x + 2], 0xFF}); break;
      default: {
        const std::uint32_t at = x * (header.bitsPerPixel / 8);
        std::uint32_t value = row[at] | (std::uint32_t{row[at + 1]} << 8);
        if (header.bitsPerPixel == 32) value |= (std::uint32_t{row[at + 2]} << 16) | (std::uint32_t{row[at + 3]} << 24);
        const auto& m = header.masks;
        StoreColour(out, {m[2].Extract(value), m[1].Extract(value), m[0].Extract(value),
                          m[3].Present() ? m[3].Extract(value) : std::uint8_t{0xFF}});
        break;
      }
    }
  }
}

HRESULT DecodeUncompressed(const std::uint8_t* data, std::size_t size, const BmpHeader& header, const Palette& palette,
                           DecodedPicture& picture) {
  const std::uint64_t width = static_cast<std::uint64_t>(header.width);
  const std::uint64_t height = static_cast<std::uint64_t>(header.height < 0 ? -header.height : header.height);
  const std::uint64_t stride = (width * header.bitsPerPixel + 31) / 32 * 4;
  const std::uint64_t lastRow = (width * header.bitsPerPixel + 7) / 8;
  if (header.dataOffset > size || stride * (height - 1) + lastRow > size - header.dataOffset) return E_FAIL;
  const HRESULT allocated = AllocatePicture(picture, width, height);
  if (FAILED(allocated)) return allocated;
  for (std::uint32_t y = 0; y < picture.height; ++y) {
    const std::uint32_t outRow = header.height < 0 ? y : picture.height - 1 - y;
    DecodeRow(data + header.dataOffset + y * stride, header, palette, picture.Row(outRow), picture.width);
  }
  return S_OK;
}

// Runs of palette indices, bottom row first: (count, index) pairs, and escapes
// after a zero count: 0 end of row, 1 end of picture, 2 a move right and up,
// 3..255 that many indices given one by one (padded to an even byte count).
// In RLE4 each byte holds two indices, used in turn.
HRESULT DecodeRunLength(const std::uint8_t* data, std::size_t size, const BmpHeader& header, const Palette& palette,
                        DecodedPicture& picture) {
  if (header.dataOffset > size ||
      !PlausiblePictureSize(static_cast<std::uint64_t>(header.width), static_cast<std::uint64_t>(header.height),
                            size - header.dataOffset, kRlePixelsPerByte)) {
    return E_FAIL;
  }
  const HRESULT allocated =
      AllocatePicture(picture, static_cast<std::uint64_t>(header.width), static_cast<std::uint64_t>(header.height));
  if (FAILED(allocated)) return allocated;
  const bool nibbles = header.compression == kRle4;
  ByteReader in(data + header.dataOffset, size - header.dataOffset);
  std::uint32_t x = 0, row = 0;  // row 0 = bottom
  auto put = [&](std::uint8_t index) {
    if (x < picture.width && row < picture.height)
      StoreColour(picture.Pixel(x, picture.height - 1 - row), palette[index]);
    ++x;
  };
  for (;;) {
    const std::uint8_t count = in.U8();
    const std::uint8_t value = in.U8();
    if (!in.Ok()) return RefusePicture(picture);
    if (count > 0) {
      for (std::uint32_t i = 0; i < count; ++i) {
        put(nibbles ? static_cast<std::uint8_t>(i % 2 ? value & 0x0F : value >> 4) : value);
      }
    } else if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      return S_OK;
    } else if (value == 2) {
      x += in.U8();
      row += in.U8();
    } else {
      const std::uint32_t bytes = nibbles ? (value + 1u) / 2 : value;
      const std::uint8_t* literal = in.Here();
      if (!in.Skip(bytes + bytes % 2)) return RefusePicture(picture);
      for (std::uint32_t i = 0; i < value; ++i) {
        put(nibbles ? static_cast<std::uint8_t>(i % 2 ? literal[i / 2] & 0x0F : literal[i / 2] >> 4) : literal[i]);
      }
    }
    // Rows past the top hold nothing; a file that goes on there is broken.
    if (row > picture.height) return RefusePicture(picture);
  }
}

}  // namespace

HRESULT DecodeBmp(const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
  picture = DecodedPicture{};
  ByteReader in(data, size);
  BmpHeader header;
  if (!ReadHeader(in, header) || !Consistent(header)) return E_FAIL;
  DefaultMasks(header);
  Palette palette;
  if (!ReadPalette(in, header, palette)) return E_FAIL;
  if (header.compression == kRle8 || header.compression == kRle4) {
    return DecodeRunLength(data, size, header, palette, picture);
  }
  return DecodeUncompressed(data, size, header, palette, picture);
}

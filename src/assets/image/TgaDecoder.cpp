// TGA: an 18-byte header, an identification field, an optional colour map and
// the pixels, raw or as run-length packets (a count byte whose top bit marks
// one pixel repeated, otherwise that many pixels given one by one). The
// descriptor's bits 4 and 5 say whether rows run right to left and whether the
// top row comes first.
#include <vector>

#include "assets/image/ByteReader.h"
#include "assets/image/ChannelMask.h"
#include "assets/image/PictureDecoders.h"

namespace {

constexpr std::uint8_t kColourMapped = 1, kTrueColour = 2, kGrey = 3, kRunLengthFlag = 8;
constexpr std::uint8_t kRightToLeftBit = 0x10, kTopFirstBit = 0x20;
// One packet of two bytes (count and a grey pixel) covers 128 pixels.
constexpr std::uint64_t kRunLengthPixelsPerByte = 64;

struct TgaHeader {
  std::uint8_t idBytes = 0;
  std::uint8_t mapType = 0;
  std::uint8_t imageType = 0;
  std::uint16_t mapFirst = 0;
  std::uint16_t mapLength = 0;
  std::uint8_t mapEntryBits = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::uint8_t pixelBits = 0;
  std::uint8_t descriptor = 0;
};

bool ReadHeader(ByteReader& in, TgaHeader& header) {
  header.idBytes = in.U8();
  header.mapType = in.U8();
  header.imageType = in.U8();
  header.mapFirst = in.U16LE();
  header.mapLength = in.U16LE();
  header.mapEntryBits = in.U8();
  in.Skip(4);  // origin on screen
  header.width = in.U16LE();
  header.height = in.U16LE();
  header.pixelBits = in.U8();
  header.descriptor = in.U8();
  return in.Ok();
}

bool ColourBits(std::uint8_t bits) { return bits == 15 || bits == 16 || bits == 24 || bits == 32; }

bool Consistent(const TgaHeader& header) {
  if (header.mapType > 1 || header.width == 0 || header.height == 0) return false;
  // A colour map is read even where the pixels do not use it.
  if (header.mapType == 1 && !ColourBits(header.mapEntryBits)) return false;
  switch (header.imageType & ~kRunLengthFlag) {
    case kColourMapped:
      return header.mapType == 1 && header.mapLength > 0 && (header.pixelBits == 8 || header.pixelBits == 16);
    case kTrueColour: return ColourBits(header.pixelBits);
    case kGrey: return header.pixelBits == 8 || header.pixelBits == 16;
    default: return false;
  }
}

// One colour of 15, 16, 24 or 32 bits as B, G, R, A. The attribute bit of
// 16-bit colours is not read as alpha: most writers leave it clear.
DecodedColour ReadColour(const std::uint8_t* bytes, std::uint8_t bits) {
  if (bits <= 16) {
    const std::uint32_t value = bytes[0] | (std::uint32_t{bytes[1]} << 8);
    return {ChannelMask(0x001F).Extract(value), ChannelMask(0x03E0).Extract(value), ChannelMask(0x7C00).Extract(value),
            0xFF};
  }
  return {bytes[0], bytes[1], bytes[2], bits == 32 ? bytes[3] : std::uint8_t{0xFF}};
}

class PixelReader {
 public:
  PixelReader(const TgaHeader& header, std::vector<DecodedColour> map)
      : header_(header), map_(std::move(map)), bytes_((header.pixelBits + 7u) / 8u) {}

  std::uint32_t Bytes() const { return bytes_; }

  // The colour of one stored pixel. An index outside the map gives opaque
  // black, as an index past a bitmap's palette does.
  DecodedColour Colour(const std::uint8_t* pixel) const {
    switch (header_.imageType & ~kRunLengthFlag) {
      case kColourMapped: {
        const std::uint32_t index = bytes_ == 1 ? pixel[0] : pixel[0] | (std::uint32_t{pixel[1]} << 8);
        if (index < header_.mapFirst || index - header_.mapFirst >= map_.size()) return kOpaqueBlack;
        return map_[index - header_.mapFirst];
      }
      case kGrey: return {pixel[0], pixel[0], pixel[0], bytes_ == 2 ? pixel[1] : std::uint8_t{0xFF}};
      default: return ReadColour(pixel, header_.pixelBits);
    }
  }

 private:
  TgaHeader header_;
  std::vector<DecodedColour> map_;
  std::uint32_t bytes_;
};

bool ReadColourMap(ByteReader& in, const TgaHeader& header, std::vector<DecodedColour>& map) {
  if (header.mapType == 0) return true;
  const std::uint32_t entryBytes = (header.mapEntryBits + 7u) / 8u;
  if (std::size_t{header.mapLength} * entryBytes > in.Remaining()) return false;
  map.resize(header.mapLength);
  for (auto& entry : map) {
    entry = ReadColour(in.Here(), header.mapEntryBits);
    in.Skip(entryBytes);
  }
  return in.Ok();
}

// Where the n-th stored pixel goes in the top-first, left-to-right picture.
std::uint8_t* Destination(DecodedPicture& picture, const TgaHeader& header, std::uint64_t n) {
  const auto storedRow = static_cast<std::uint32_t>(n / picture.width);
  const auto storedColumn = static_cast<std::uint32_t>(n % picture.width);
  const std::uint32_t row = header.descriptor & kTopFirstBit ? storedRow : picture.height - 1 - storedRow;
  const std::uint32_t column = header.descriptor & kRightToLeftBit ? picture.width - 1 - storedColumn : storedColumn;
  return picture.Pixel(column, row);
}

HRESULT DecodePixels(ByteReader& in, const TgaHeader& header, const PixelReader& pixels, DecodedPicture& picture) {
  const std::uint64_t total = std::uint64_t{picture.width} * picture.height;
  DecodedColour colour{};
  const bool runLength = header.imageType & kRunLengthFlag;
  for (std::uint64_t n = 0; n < total;) {
    std::uint32_t count = 1;
    bool repeated = false;
    if (runLength) {
      const std::uint8_t packet = in.U8();
      count = (packet & 0x7Fu) + 1u;
      repeated = packet & 0x80u;
    }
    for (std::uint32_t i = 0; i < count && n < total; ++i, ++n) {
      if (i == 0 || !repeated) {
        const std::uint8_t* stored = in.Here();
        if (!in.Skip(pixels.Bytes())) return RefusePicture(picture);
        colour = pixels.Colour(stored);
      }
      StoreColour(Destination(picture, header, n), colour);
    }
    if (!in.Ok()) return RefusePicture(picture);
  }
  return S_OK;
}

}  // namespace

HRESULT DecodeTga(const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
  picture = DecodedPicture{};
  ByteReader in(data, size);
  TgaHeader header;
  if (!ReadHeader(in, header) || !Consistent(header) || !in.Skip(header.idBytes)) return E_FAIL;
  std::vector<DecodedColour> map;
  if (!ReadColourMap(in, header, map)) return E_FAIL;
  const PixelReader pixels(header, std::move(map));
  const std::uint64_t pixelsPerByte = header.imageType & kRunLengthFlag ? kRunLengthPixelsPerByte : 1;
  // Raw pixels take their full size; runs at least a byte per 64 pixels.
  const std::size_t available = header.imageType & kRunLengthFlag ? in.Remaining() : in.Remaining() / pixels.Bytes();
  if (!PlausiblePictureSize(header.width, header.height, available, pixelsPerByte)) return E_FAIL;
  const HRESULT allocated = AllocatePicture(picture, header.width, header.height);
  if (FAILED(allocated)) return allocated;
  return DecodePixels(in, header, pixels, picture);
}

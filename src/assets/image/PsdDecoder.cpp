// Photoshop PSD, the merged image only: a 26-byte big-endian header, then
// three sections each led by its length (colour mode data, which holds the
// palette of indexed pictures as 256 reds, 256 greens, 256 blues; image
// resources; layers and masks), then the merged channels one after another,
// raw or PackBits-compressed with a table of the compressed length of every
// row of every channel ahead of them.
#include <vector>

#include "assets/image/ByteReader.h"
#include "assets/image/PictureDecoders.h"

namespace {

constexpr std::uint16_t kVersion = 1;
constexpr std::uint16_t kMaxChannels = 56;
constexpr std::uint16_t kGreyMode = 1, kIndexedMode = 2, kRgbMode = 3;
constexpr std::uint16_t kRaw = 0, kPackBits = 1;
constexpr std::size_t kPaletteBytes = 768;
// A two-byte PackBits run gives 128 bytes of a row.
constexpr std::uint64_t kPackBitsBytesPerByte = 64;

struct PsdHeader {
  std::uint16_t channels = 0;
  std::uint32_t height = 0;
  std::uint32_t width = 0;
  std::uint16_t mode = 0;
};

bool ReadHeader(ByteReader& in, PsdHeader& header) {
  in.Skip(4);
  if (in.U16BE() != kVersion) return false;
  in.Skip(6);
  header.channels = in.U16BE();
  header.height = in.U32BE();
  header.width = in.U32BE();
  const std::uint16_t depth = in.U16BE();
  header.mode = in.U16BE();
  if (!in.Ok() || depth != 8 || header.channels == 0 || header.channels > kMaxChannels) return false;
  switch (header.mode) {
    case kGreyMode:
    case kIndexedMode: return true;
    case kRgbMode: return header.channels >= 3;
    default: return false;
  }
}

// Skips a section led by its 32-bit length; the palette's section is kept.
bool ReadSections(ByteReader& in, const PsdHeader& header, const std::uint8_t*& palette) {
  const std::uint32_t modeBytes = in.U32BE();
  palette = in.Here();
  if (!in.Skip(modeBytes) || (header.mode == kIndexedMode && modeBytes < kPaletteBytes)) return false;
  for (int section = 0; section < 2; ++section) {
    if (!in.Skip(in.U32BE())) return false;
  }
  return true;
}

// Unpacks one row: a count byte n gives n + 1 literal bytes below 128, 257 - n
// repeats of the next byte above 128; 128 itself is padding.
bool UnpackRow(ByteReader& in, std::uint8_t* row, std::uint32_t width) {
  for (std::uint32_t filled = 0; filled < width;) {
    const std::uint8_t count = in.U8();
    if (!in.Ok()) return false;
    if (count < 128) {
      const std::uint32_t literal = count + 1u;
      const std::uint8_t* bytes = in.Here();
      if (literal > width - filled || !in.Skip(literal)) return false;
      for (std::uint32_t i = 0; i < literal; ++i) row[filled++] = bytes[i];
    } else if (count > 128) {
      const std::uint32_t repeats = 257u - count;
      const std::uint8_t value = in.U8();
      if (!in.Ok() || repeats > width - filled) return false;
      for (std::uint32_t i = 0; i < repeats; ++i) row[filled++] = value;
    }
  }
  return true;
}

// Fills the planes of the first `used` channels, width x height bytes each.
bool ReadChannels(ByteReader& in, const PsdHeader& header, std::uint32_t used,
                  std::vector<std::vector<std::uint8_t>>& planes) {
  const std::uint16_t compression = in.U16BE();
  const std::size_t planeBytes = std::size_t{header.width} * header.height;
  if (compression == kRaw) {
    for (std::uint32_t c = 0; c < used; ++c) {
      const std::uint8_t* bytes = in.Here();
      if (!in.Skip(planeBytes)) return false;
      planes[c].assign(bytes, bytes + planeBytes);
    }
    return true;
  }
  if (compression != kPackBits) return false;
  for (auto& plane : planes) plane.resize(planeBytes);
  // The row lengths of every channel, then the rows; the rows of one channel
  // run together, so each channel starts where the lengths before it say.
  ByteReader lengths(in.Here(), in.Remaining());
  if (!in.Skip(std::size_t{header.channels} * header.height * 2)) return false;
  for (std::uint32_t c = 0; c < used; ++c) {
    std::size_t channelBytes = 0;
    for (std::uint32_t y = 0; y < header.height; ++y) channelBytes += lengths.U16BE();
    ByteReader rows(in.Here(), channelBytes);
    if (!in.Skip(channelBytes)) return false;
    for (std::uint32_t y = 0; y < header.height; ++y) {
      if (!UnpackRow(rows, planes[c].data() + std::size_t{y} * header.width, header.width)) return false;
    }
  }
  return true;
}

void Compose(const PsdHeader& header, const std::uint8_t* palette, const std::vector<std::vector<std::uint8_t>>& planes,
             DecodedPicture& picture) {
  const bool alpha = planes.size() == (header.mode == kRgbMode ? 4u : 2u);
  for (std::size_t i = 0; i < std::size_t{header.width} * header.height; ++i) {
    std::uint8_t* out = picture.bgra.data() + i * 4;
    if (header.mode == kRgbMode) {
      out[0] = planes[2][i], out[1] = planes[1][i], out[2] = planes[0][i];
    } else if (header.mode == kIndexedMode) {
      const std::uint8_t index = planes[0][i];
      out[0] = palette[512 + index], out[1] = palette[256 + index], out[2] = palette[index];
    } else {
      out[0] = out[1] = out[2] = planes[0][i];
    }
    if (alpha) out[3] = planes.back()[i];
  }
}

}  // namespace

HRESULT DecodePsd(const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
  picture = DecodedPicture{};
  ByteReader in(data, size);
  PsdHeader header;
  const std::uint8_t* palette = nullptr;
  if (!ReadHeader(in, header) || !ReadSections(in, header, palette)) return E_FAIL;
  // Colour channels, and the alpha channel after them when there is one
  // (indexed pictures have none).
  const std::uint32_t colours = header.mode == kRgbMode ? 3 : 1;
  const std::uint32_t used = header.mode != kIndexedMode && header.channels > colours ? colours + 1 : colours;
  if (!PlausiblePictureSize(header.width, header.height, in.Remaining() / used, kPackBitsBytesPerByte)) return E_FAIL;
  std::vector<std::vector<std::uint8_t>> planes(used);
  if (!ReadChannels(in, header, used, planes)) return E_FAIL;
  const HRESULT allocated = AllocatePicture(picture, header.width, header.height);
  if (FAILED(allocated)) return allocated;
  Compose(header, palette, planes, picture);
  return S_OK;
}

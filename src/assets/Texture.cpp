/*
 * Keeps an image and its name in memory and converts them to and from a stored record: header,
 * width, height, channels, nested name array, then raw pixels. SetImage and Read validate and
 * build a pixel block first, then hand it to AdoptImage, which takes ownership and marks the
 * texture for upload. AdoptImage computes the byte count from channels_, so that field must be
 * right before the call.
 */
#include "assets/Texture.h"

#include <cstring>
#include <new>

#include "assets/RecordCursor.h"

namespace {

constexpr std::uint32_t kNameGrowStep = 1;
constexpr std::uint64_t kMaxPixelBytes = 0x7FFFFFFFu;

bool ValidChannels(std::uint32_t channels) { return channels == 3 || channels == 4; }

// The byte size of an image, or 0 with ok = false when it is beyond what a
// texture can hold.
std::uint64_t ImageBytes(std::uint64_t width, std::uint64_t height, std::uint64_t channels, bool& ok) {
  // Read passes a channel count that is not yet checked; with width below 2^31, the row product
  // still stays below 2^63.
  ok = width <= INT32_MAX && height <= INT32_MAX;
  if (!ok) {
    return 0;
  }
  const std::uint64_t rowBytes = width * channels;
  // Dividing the limit avoids an overflowing product, and testing height first avoids dividing by
  // zero. For 30000 x 30000 RGBA a row is 120000 bytes, above 2147483647 / 30000 = 71582, so it is
  // refused.
  ok = height == 0 || rowBytes <= kMaxPixelBytes / height;
  return ok ? rowBytes * height : 0;
}

}  // namespace

Texture::Texture() : name_(kNameGrowStep) {}

std::string Texture::Name() const {
  const char* text = reinterpret_cast<const char*>(name_.Data());
  if (!text) {
    return std::string();
  }
  // A name read from a record may lack its zero terminator, so the search stops at the array's
  // length.
  return std::string(text, strnlen(text, name_.Length()));
}

HRESULT Texture::SetName(const char* name) {
  if (!name) {
    return E_POINTER;
  }
  const std::size_t length = std::strlen(name);
  // An empty name is kept as an array without elements, not as a lone terminator, so it is stored
  // as just the 12-byte array header.
  if (length == 0) {
    name_.Clear();
    name_.SetGrowStep(0);
    return S_OK;
  }
  if (length >= UINT32_MAX) {
    return E_INVALIDARG;
  }
  name_.SetGrowStep(kNameGrowStep);
  // The terminator is stored too: "sky" takes 4 elements. Assign clears the array before
  // allocating, so on E_OUTOFMEMORY the old name is gone.
  return name_.Assign(reinterpret_cast<const std::uint8_t*>(name), static_cast<std::uint32_t>(length + 1))
             ? S_OK
             : E_OUTOFMEMORY;
}

HRESULT Texture::SetImage(std::int32_t width, std::int32_t height, std::int32_t channels, const std::uint8_t* pixels) {
  bool ok = false;
  if (width < 0 || height < 0 || !ValidChannels(static_cast<std::uint32_t>(channels))) {
    return E_INVALIDARG;
  }
  const std::uint64_t bytes = ImageBytes(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height),
                                         static_cast<std::uint64_t>(channels), ok);
  // An image with zero width or height needs no pixels and ends up holding none.
  if (!ok || (bytes > 0 && !pixels)) {
    return E_INVALIDARG;
  }
  // The copy is finished before any member changes, so a failed allocation keeps the previous
  // image.
  std::unique_ptr<std::uint8_t[]> copy;
  if (bytes > 0) {
    copy.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(bytes)]);
    if (!copy) {
      return E_OUTOFMEMORY;
    }
    std::memcpy(copy.get(), pixels, static_cast<std::size_t>(bytes));
  }
  channels_ = channels;
  AdoptImage(width, height, std::move(copy));
  return S_OK;
}

void Texture::AdoptImage(std::int32_t width, std::int32_t height, std::unique_ptr<std::uint8_t[]> pixels) {
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  // The 32-bit product cannot wrap as long as callers cap the image at 0x7FFFFFFF bytes, as
  // SetImage, Read and RescaleTexture do.
  pixelBytes_ = pixels_ ? static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) *
                              static_cast<std::uint32_t>(channels_)
                        : 0;
  uploadPending_ = true;
}

void Texture::Reset() {
  width_ = 0;
  height_ = 0;
  channels_ = 0;
  glName_ = 0;
  uploadPending_ = true;
  pixels_.reset();
  pixelBytes_ = 0;
}

HRESULT Texture::Serialize(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t bufferSize,
                           std::uint32_t* sizeCounter, bool countOnly) {
  return SerializeFramed(
      countOnly, sizeCounter,
      [&] { return direction == kSerializeRead ? Read(buffer, bufferSize) : Write(buffer, bufferSize); },
      [&] { return kTextureRecordHeaderBytes + name_.StoredLength() + pixelBytes_; });
}

HRESULT Texture::Read(std::uint8_t* buffer, std::uint32_t bufferSize) {
  RecordCursor cursor(kSerializeRead, buffer, bufferSize);
  if (!cursor.RecordHeader(kTextureRecordMarker, kTextureRecordVersion)) {
    return E_FAIL;
  }
  // A wrong marker or version leaves the old image alone; from here on, a refused record leaves
  // the texture without one. The name is not cleared here and lasts until the nested array is
  // read.
  Reset();
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t channels = 0;
  if (!cursor.U32(width) || !cursor.U32(height) || !cursor.U32(channels)) {
    return E_INVALIDARG;
  }
  // An image without pixels (a new texture written out) may carry any
  // channel count; one with pixels must be RGB or RGBA.
  bool ok = false;
  const std::uint64_t bytes = ImageBytes(width, height, channels, ok);
  if (!ok || channels > 4 || (bytes > 0 && !ValidChannels(channels))) {
    return E_INVALIDARG;
  }
  const HRESULT nameResult = cursor.Nested(name_);
  if (FAILED(nameResult)) {
    return nameResult;
  }
  // A block may lack part of its last row, never more, and never more than
  // it holds; what is missing reads as zero.
  const std::uint64_t present = bytes < cursor.Remaining() ? bytes : cursor.Remaining();
  const std::uint64_t missing = bytes - present;
  // For 4 x 4 RGB, 48 bytes in rows of 12, a block of 40 is accepted and gets 8 zero bytes, while
  // one of 36 lacks a whole row and is refused. The second test matters for single rows: 4 x 1 RGB
  // needs 12 bytes, so 7 present pass and 6 do not.
  if (missing > 0 && (missing >= std::uint64_t{width} * channels || missing >= present)) {
    return E_INVALIDARG;
  }
  std::unique_ptr<std::uint8_t[]> pixels;
  if (bytes > 0) {
    pixels.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(bytes)]);
    if (!pixels) {
      return E_OUTOFMEMORY;
    }
    cursor.Bytes(pixels.get(), static_cast<std::uint32_t>(present));
    std::memset(pixels.get() + present, 0, static_cast<std::size_t>(missing));
  }
  channels_ = static_cast<std::int32_t>(channels);
  AdoptImage(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), std::move(pixels));
  return S_OK;
}

HRESULT Texture::Write(std::uint8_t* buffer, std::uint32_t bufferSize) {
  if (!buffer) {
    return E_POINTER;
  }
  RecordCursor cursor(kSerializeWrite, buffer, bufferSize);
  // The cursor's U32 takes a reference, as it serves both reading and writing, so the signed
  // members are first copied to unsigned locals.
  auto width = static_cast<std::uint32_t>(width_);
  auto height = static_cast<std::uint32_t>(height_);
  auto channels = static_cast<std::uint32_t>(channels_);
  if (!cursor.RecordHeader(kTextureRecordMarker, kTextureRecordVersion) || !cursor.U32(width) || !cursor.U32(height) ||
      !cursor.U32(channels)) {
    return E_INVALIDARG;
  }
  const HRESULT nameResult = cursor.Nested(name_);
  if (FAILED(nameResult)) {
    return nameResult;
  }
  return cursor.Bytes(pixels_.get(), pixelBytes_) ? S_OK : E_INVALIDARG;
}

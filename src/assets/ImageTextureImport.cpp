#include "assets/ImageTextureImport.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "assets/RescaleTexture.h"
#include "assets/Texture.h"
#include "assets/image/PictureDecoders.h"

namespace {

constexpr char kContainerExtension[] = ".tex";
constexpr char kCompanionSuffix[] = "_a";
constexpr char kSelfAlphaMark[] = "-a";
constexpr std::int32_t kRgbChannels = 3;
constexpr std::int32_t kRgbaChannels = 4;

bool IsContainerPath(const char* path) {
  const std::size_t length = std::strlen(path);
  const std::size_t extension = sizeof kContainerExtension - 1;
  if (length <= extension) return false;
  for (std::size_t i = 0; i < extension; ++i) {
    if (std::tolower(static_cast<unsigned char>(path[length - extension + i])) != kContainerExtension[i]) return false;
  }
  return true;
}

// The file name: what follows the last folder separator.
std::string FileName(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/:");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

// "folder/glyphs.bmp" gives "folder/glyphs_a.bmp"; a file name without an
// extension has no companion (empty result).
std::string CompanionPath(const std::string& path) {
  const std::size_t nameStart = path.size() - FileName(path).size();
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart || dot + 1 == path.size()) return std::string();
  return path.substr(0, dot) + kCompanionSuffix + path.substr(dot);
}

// The largest power of two not above extent (1 below 2).
std::int32_t PowerOfTwoBelow(std::uint32_t extent) {
  std::int32_t exponent = 0;
  for (std::uint32_t value = extent; value >= 2; value /= 2) ++exponent;
  return std::int32_t{1} << exponent;
}

// The picture's bytes from the file, or from the resource when the file is
// missing or does not decode.
HRESULT DecodeFromSource(const char* path, const PictureSource& source, DecodedPicture& picture) {
  std::vector<std::uint8_t> bytes;
  HRESULT result = E_FAIL;
  if (source.ReadFile(path, bytes)) result = DecodePicture(bytes.data(), bytes.size(), picture);
  if (result == E_OUTOFMEMORY) return result;
  if (FAILED(result)) {
    bytes.clear();
    if (!source.ReadResource(path, bytes)) return E_FAIL;
    result = DecodePicture(bytes.data(), bytes.size(), picture);
  }
  return result;
}

// Rows bottom first, R G B: the decoded rows run top first in B G R A.
HRESULT StoreAsRgb(const DecodedPicture& picture, Texture& texture) {
  const std::size_t pixels = std::size_t{picture.width} * picture.height;
  std::unique_ptr<std::uint8_t[]> rgb(new (std::nothrow) std::uint8_t[pixels * kRgbChannels]);
  if (!rgb) return E_OUTOFMEMORY;
  std::uint8_t* out = rgb.get();
  for (std::uint32_t row = picture.height; row-- > 0;) {
    const std::uint8_t* in = picture.bgra.data() + std::size_t{row} * picture.width * kBytesPerDecodedPixel;
    for (std::uint32_t x = 0; x < picture.width; ++x, in += kBytesPerDecodedPixel) {
      *out++ = in[2];
      *out++ = in[1];
      *out++ = in[0];
    }
  }
  return texture.SetImage(static_cast<std::int32_t>(picture.width), static_cast<std::int32_t>(picture.height),
                          kRgbChannels, rgb.get());
}

}  // namespace

HRESULT ImportImageTexture(Texture* texture, const char* path, bool alphaCompanionsAllowed,
                           const PictureSource& source) {
  if (!texture || !path) return E_POINTER;
  if (IsContainerPath(path)) return E_FAIL;
  texture->Reset();
  HRESULT result = S_OK;
  {
    DecodedPicture picture;
    result = DecodeFromSource(path, source, picture);
    if (SUCCEEDED(result)) result = StoreAsRgb(picture, *texture);
  }
  if (SUCCEEDED(result)) {
    const std::int32_t width = PowerOfTwoBelow(static_cast<std::uint32_t>(texture->Width()));
    const std::int32_t height = PowerOfTwoBelow(static_cast<std::uint32_t>(texture->Height()));
    result = RescaleTexture(texture, width, height);
  }
  if (SUCCEEDED(result)) result = texture->SetName(path);
  if (FAILED(result)) {
    texture->Reset();
    return result;
  }
  if (alphaCompanionsAllowed) {
    // A picture without a companion is the normal case: the result is not used.
    const std::string companion = CompanionPath(path);
    if (!companion.empty()) MergeAlphaImage(texture, companion.c_str(), source);
    if (FileName(path).find(kSelfAlphaMark) != std::string::npos) MergeAlphaImage(texture, path, source);
  }
  return S_OK;
}

HRESULT MergeAlphaImage(Texture* texture, const char* alphaPath, const PictureSource& source) {
  if (!texture || !alphaPath) return E_POINTER;
  Texture alpha;
  const HRESULT imported = ImportImageTexture(&alpha, alphaPath, false, source);
  if (FAILED(imported)) return imported;
  if (alpha.Width() != texture->Width() || alpha.Height() != texture->Height() || !texture->HasPixels()) {
    return E_FAIL;
  }
  const std::size_t pixels =
      std::size_t{static_cast<std::uint32_t>(texture->Width())} * static_cast<std::uint32_t>(texture->Height());
  std::unique_ptr<std::uint8_t[]> rgba(new (std::nothrow) std::uint8_t[pixels * kRgbaChannels]);
  if (!rgba) return E_OUTOFMEMORY;
  // Colours at the texture's own channel count, so one that has alpha already
  // keeps its colours and takes the new alpha.
  const auto channels = static_cast<std::size_t>(texture->Channels());
  const std::uint8_t* colour = texture->Pixels();
  const std::uint8_t* red = alpha.Pixels();
  for (std::size_t i = 0; i < pixels; ++i) {
    std::memcpy(&rgba[i * kRgbaChannels], colour + i * channels, kRgbChannels);
    rgba[i * kRgbaChannels + kRgbChannels] = red[i * kRgbChannels];
  }
  const HRESULT stored = texture->SetImage(texture->Width(), texture->Height(), kRgbaChannels, rgba.get());
  if (FAILED(stored)) return stored;
  texture->SetGLName(0);
  return S_OK;
}

// The custom art of a picture of glyph cells (CustomGlyphArt.h).
#include <algorithm>
#include <cmath>
#include <new>

#include "assets/glyphs/CustomGlyphArt.h"
#include "assets/image/PictureDecoders.h"

namespace {

// A cell whose brightest pixel stays below this shows nothing: what a
// picture's compression or a faint scan leaves in an empty cell.
constexpr float kEmptyCellLevel = 24.0f / 255.0f;

// The source pixels one target pixel of an axis averages, each with the
// share of it that falls into the target pixel.
struct Tap {
  std::uint32_t source;
  float weight;
};
using AxisTaps = std::vector<std::vector<Tap>>;

// Box filtering: target pixel j covers the source span [j, j + 1) * from / to.
AxisTaps AreaTaps(std::uint32_t from, int to) {
  AxisTaps taps(static_cast<std::size_t>(to));
  const double scale = static_cast<double>(from) / to;
  for (int j = 0; j < to; ++j) {
    const double begin = j * scale, end = (j + 1) * scale;
    for (auto s = static_cast<std::uint32_t>(begin); s < from && s < end; ++s) {
      const double covered = std::min<double>(end, s + 1.0) - std::max<double>(begin, s);
      if (covered > 0.0) taps[static_cast<std::size_t>(j)].push_back(Tap{s, static_cast<float>(covered / scale)});
    }
  }
  return taps;
}

// Glyphs in the alpha channel when the picture has one that is not opaque
// throughout; white glyphs on black otherwise.
bool HasAlpha(const DecodedPicture& picture) {
  for (std::size_t i = 3; i < picture.bgra.size(); i += kBytesPerDecodedPixel)
    if (picture.bgra[i] != 0xFF) return true;
  return false;
}

// The picture as a grey field of the atlas's size, columns first so that
// only one row of the picture's height is held at that width.
GreyField ScaledGlyphs(const DecodedPicture& picture) {
  const bool alpha = HasAlpha(picture);
  const AxisTaps across = AreaTaps(picture.width, kCustomAtlasSize);
  const AxisTaps down = AreaTaps(picture.height, kCustomAtlasSize);
  GreyField narrowed(kCustomAtlasSize, static_cast<int>(picture.height));
  for (std::uint32_t y = 0; y < picture.height; ++y) {
    const std::uint8_t* row = picture.bgra.data() + std::size_t{y} * picture.width * kBytesPerDecodedPixel;
    for (int x = 0; x < kCustomAtlasSize; ++x) {
      float sum = 0.0f;
      for (const Tap& tap : across[static_cast<std::size_t>(x)]) {
        const std::uint8_t* p = row + std::size_t{tap.source} * kBytesPerDecodedPixel;
        const std::uint8_t level = alpha ? p[3] : std::max({p[0], p[1], p[2]});
        sum += tap.weight * static_cast<float>(level);
      }
      narrowed.At(x, static_cast<int>(y)) = sum / 255.0f;
    }
  }
  GreyField scaled(kCustomAtlasSize, kCustomAtlasSize);
  for (int y = 0; y < kCustomAtlasSize; ++y) {
    for (int x = 0; x < kCustomAtlasSize; ++x) {
      float sum = 0.0f;
      for (const Tap& tap : down[static_cast<std::size_t>(y)])
        sum += tap.weight * narrowed.At(x, static_cast<int>(tap.source));
      scaled.At(x, y) = sum;
    }
  }
  return scaled;
}

// Whether any pixel inside the cell (those wholly within its edges) shows.
bool CellShows(const GreyField& field, int cell) {
  const double width = static_cast<double>(kCustomAtlasSize) / kFontAtlasColumns;
  const double height = static_cast<double>(kCustomAtlasSize) / kFontAtlasRows;
  const int left = static_cast<int>(std::ceil((cell % kFontAtlasColumns) * width));
  const int right = static_cast<int>(std::floor((cell % kFontAtlasColumns + 1) * width));
  const int top = static_cast<int>(std::ceil((cell / kFontAtlasColumns) * height));
  const int bottom = static_cast<int>(std::floor((cell / kFontAtlasColumns + 1) * height));
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (field.At(x, y) >= kEmptyCellLevel) return true;
  return false;
}

}  // namespace

CustomGlyphArt BuildPictureArt(const DecodedPicture& picture) {
  if (picture.width == 0 || picture.height == 0 ||
      picture.bgra.size() != std::size_t{picture.width} * picture.height * kBytesPerDecodedPixel)
    return CustomGlyphArt::Refused(CustomArtError::PictureUnreadable);
  if (picture.width < kMinPictureCellSide * kFontAtlasColumns || picture.height < kMinPictureCellSide * kFontAtlasRows)
    return CustomGlyphArt::Refused(CustomArtError::PictureTooSmall);
  try {
    const GreyField glyphs = ScaledGlyphs(picture);
    CustomGlyphArt art;
    for (int cell = 0; cell < kFontAtlasCells; ++cell)
      if (CellShows(glyphs, cell)) art.usableCells.push_back(cell);
    if (art.usableCells.empty()) return CustomGlyphArt::Refused(CustomArtError::PictureEmpty);
    art.atlas = Image(kCustomAtlasSize, kCustomAtlasSize, 4);
    for (int y = 0; y < kCustomAtlasSize; ++y) {
      for (int x = 0; x < kCustomAtlasSize; ++x) {
        std::uint8_t* p = art.atlas.At(x, y);
        p[0] = p[1] = p[2] = p[3] = ToByte(glyphs.At(x, y));
      }
    }
    return art;
  } catch (const std::bad_alloc&) {
    return CustomGlyphArt::Refused(CustomArtError::OutOfMemory);
  }
}

CustomGlyphArt BuildPictureArt(const std::uint8_t* data, std::size_t size) {
  DecodedPicture picture;
  const HRESULT decoded = DecodePicture(data, size, picture);
  if (decoded == E_OUTOFMEMORY) return CustomGlyphArt::Refused(CustomArtError::OutOfMemory);
  if (FAILED(decoded)) return CustomGlyphArt::Refused(CustomArtError::PictureUnreadable);
  return BuildPictureArt(picture);
}

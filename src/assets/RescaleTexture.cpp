/*
 * Resizes an image by walking the new pixels in row order and mapping each back to a fractional
 * source position. SpanAt turns a position into two neighbours and a weight, and Blend mixes along
 * the row first, then between the two rows. The result is built in a separate block, so a failure
 * leaves the texture as it was.
 */
#include "assets/RescaleTexture.h"

#include <cmath>
#include <memory>
#include <new>

#include "assets/Texture.h"

namespace {

// The two neighbouring source positions along one axis and the weight of the
// second; positions are kept inside the image even where repeated addition of
// the step rounds past its last pixel.
struct Span {
  std::uint32_t first;
  std::uint32_t second;
  float weight;
};

// Expects position >= 0 and extent >= 1. For extent 2, position 0.5 gives pixels 0 and 1 with
// weight 0.5, while 1.5 gives pixel 1 twice, because there is no pixel 2.
Span SpanAt(float position, std::int32_t extent) {
  const auto last = static_cast<std::uint32_t>(extent - 1);
  auto first = static_cast<std::uint32_t>(std::floor(position));
  const float weight = position - static_cast<float>(first);
  if (first > last) {
    first = last;
  }
  const std::uint32_t second = first + 1 <= last ? first + 1 : first;
  return Span{first, second, weight};
}

// Blends two 8-bit values, truncating toward zero.
std::uint8_t Blend(float a, float b, float weight) {
  return static_cast<std::uint8_t>(static_cast<int>((1.0f - weight) * a + weight * b));
}

}  // namespace

HRESULT RescaleTexture(Texture* texture, std::int32_t newWidth, std::int32_t newHeight) {
  if (!texture) {
    return E_POINTER;
  }
  if (!texture->HasPixels() || newWidth < 1 || newHeight < 1 || texture->Width() < 1 || texture->Height() < 1) {
    return E_FAIL;
  }
  if (newWidth == texture->Width() && newHeight == texture->Height()) {
    return S_FALSE;
  }
  const auto channels = static_cast<std::uint32_t>(texture->Channels());
  // Widening before multiplying keeps the product exact: even (2^31 - 1)^2 * 4 fits in 64 bits.
  const std::uint64_t bytes =
      std::uint64_t{static_cast<std::uint32_t>(newWidth)} * static_cast<std::uint32_t>(newHeight) * channels;
  if (bytes > 0x7FFFFFFFu) {
    return E_OUTOFMEMORY;
  }
  std::unique_ptr<std::uint8_t[]> scaled(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(bytes)]);
  if (!scaled) {
    return E_OUTOFMEMORY;
  }
  const std::uint8_t* source = texture->Pixels();
  const auto sourceRow = static_cast<std::uint32_t>(texture->Width()) * channels;
  // Source pixels per new pixel. Going from width 4 to 2 gives step 2, so positions 0 and 2 are
  // sampled with weight 0 and columns 1 and 3 do not contribute.
  const float stepX = static_cast<float>(texture->Width()) / static_cast<float>(newWidth);
  const float stepY = static_cast<float>(texture->Height()) / static_cast<float>(newHeight);
  std::uint8_t* out = scaled.get();
  float sy = 0.0f;
  for (std::int32_t j = 0; j < newHeight; ++j, sy += stepY) {
    const Span rows = SpanAt(sy, texture->Height());
    const std::uint8_t* row0 = source + rows.first * sourceRow;
    const std::uint8_t* row1 = source + rows.second * sourceRow;
    float sx = 0.0f;
    for (std::int32_t i = 0; i < newWidth; ++i, sx += stepX) {
      const Span columns = SpanAt(sx, texture->Width());
      const std::uint32_t left = columns.first * channels;
      const std::uint32_t right = columns.second * channels;
      for (std::uint32_t c = 0; c < channels; ++c) {
        const std::uint8_t top = Blend(row0[left + c], row0[right + c], columns.weight);
        const std::uint8_t bottom = Blend(row1[left + c], row1[right + c], columns.weight);
        *out++ = Blend(top, bottom, rows.weight);
      }
    }
  }
  // This must come last: it frees the old pixels that source, row0 and row1 point into. The
  // channel count stays the same.
  texture->AdoptImage(newWidth, newHeight, std::move(scaled));
  return S_OK;
}

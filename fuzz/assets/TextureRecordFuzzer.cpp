// Reads arbitrary bytes as a texture record, and writes back and re-reads
// whatever was accepted: what the reader takes in, the writer must be able to
// write, and the result must read back to the same bytes and pixels. A copy
// must hold the same pixels, and rescaling what was read must not fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "StoredFormRoundTrip.h"
#include "assets/RescaleTexture.h"
#include "assets/Texture.h"

namespace {
bool SamePixels(const Texture& a, const Texture& b) {
  return a.PixelBytes() == b.PixelBytes() &&
         (a.PixelBytes() == 0 || std::memcmp(a.Pixels(), b.Pixels(), a.PixelBytes()) == 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > UINT32_MAX) {
    return 0;
  }
  std::vector<std::uint8_t> bytes(data, data + size);
  Texture texture;
  if (FAILED(texture.Serialize(kSerializeRead, bytes.data(), static_cast<std::uint32_t>(size), nullptr, false))) {
    return 0;
  }
  Texture again;
  CheckReadsBackToTheSameBytes(texture, again);
  Texture copy;
  if (!SamePixels(again, texture) || copy.AssignFrom(texture) != S_OK || !SamePixels(copy, texture)) {
    std::abort();
  }
  if (texture.HasPixels() && texture.PixelBytes() <= 65536) {
    RescaleTexture(&texture, texture.Width() / 2 + 1, texture.Height() / 3 * 2 + 1);
  }
  return 0;
}

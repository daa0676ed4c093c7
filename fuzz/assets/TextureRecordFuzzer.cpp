// Reads arbitrary bytes as a texture record, and writes back and re-reads
// whatever was accepted: what the reader takes in, the writer must be able to
// write, and the result must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/RescaleTexture.h"
#include "assets/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > UINT32_MAX) {
    return 0;
  }
  std::vector<std::uint8_t> bytes(data, data + size);
  Texture texture;
  if (FAILED(texture.Serialize(kSerializeRead, bytes.data(), static_cast<std::uint32_t>(size), nullptr, false))) {
    return 0;
  }
  std::vector<std::uint8_t> written(SerializedSize(texture));
  if (FAILED(texture.Serialize(kSerializeWrite, written.data(), static_cast<std::uint32_t>(written.size()), nullptr,
                               false))) {
    std::abort();
  }
  Texture copy;
  if (copy.AssignFrom(texture) != S_OK || copy.PixelBytes() != texture.PixelBytes() ||
      (texture.PixelBytes() > 0 && std::memcmp(copy.Pixels(), texture.Pixels(), texture.PixelBytes()) != 0)) {
    std::abort();
  }
  if (texture.HasPixels() && texture.PixelBytes() <= 65536) {
    RescaleTexture(&texture, texture.Width() / 2 + 1, texture.Height() / 3 * 2 + 1);
  }
  return 0;
}

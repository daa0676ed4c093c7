// Feeds arbitrary bytes to the container decoder, with a texture and a mesh
// set as the receiving objects, so both inflating and both readers are
// reached through the container header.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/MeshSet.h"
#include "assets/ResourceContainer.h"
#include "assets/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > UINT32_MAX) {
    return 0;
  }
  const std::vector<std::uint8_t> bytes(data, data + size);
  const auto length = static_cast<std::uint32_t>(size);
  Texture texture;
  DecodeContainer(&texture, bytes.data(), length);
  MeshSet set;
  DecodeContainer(&set, bytes.data(), length);
  return 0;
}

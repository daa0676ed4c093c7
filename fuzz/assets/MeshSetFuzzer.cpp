// Reads arbitrary bytes as a mesh set and writes back what was accepted; the
// written form must read back into an equal set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "assets/MeshSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > UINT32_MAX) {
    return 0;
  }
  std::vector<std::uint8_t> bytes(data, data + size);
  MeshSet set;
  if (FAILED(set.Serialize(kSerializeRead, bytes.data(), static_cast<std::uint32_t>(size), nullptr, false))) {
    if (set.Count() != 0) {
      std::abort();
    }
    return 0;
  }
  std::vector<std::uint8_t> written(SerializedSize(set));
  if (FAILED(set.Serialize(kSerializeWrite, written.data(), static_cast<std::uint32_t>(written.size()), nullptr,
                           false))) {
    std::abort();
  }
  MeshSet again;
  if (FAILED(again.Serialize(kSerializeRead, written.data(), static_cast<std::uint32_t>(written.size()), nullptr,
                             false)) ||
      again.Count() != set.Count() || SerializedSize(again) != written.size()) {
    std::abort();
  }
  return 0;
}

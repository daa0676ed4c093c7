// Reads arbitrary bytes as a mesh set and writes back what was accepted; the
// written form must read back into an equal set: one that writes the same
// bytes. A refused input leaves the set empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "StoredFormRoundTrip.h"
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
  MeshSet again;
  CheckReadsBackToTheSameBytes(set, again);
  if (again.Count() != set.Count()) {
    std::abort();
  }
  return 0;
}

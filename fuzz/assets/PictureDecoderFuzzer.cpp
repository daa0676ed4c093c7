// Feeds arbitrary bytes to one picture decoder (chosen when building: see
// fuzz/assets/CMakeLists.txt). Whatever it accepts must be a whole picture of
// the size it reports, and whatever it refuses must leave no picture behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "assets/image/PictureDecoders.h"
#ifdef DRZ_FUZZ_REPAIRS_PNG_SUMS
#include "PngChunkSums.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> input(data, data + size);
#ifdef DRZ_FUZZ_REPAIRS_PNG_SUMS
  RepairPngChunkSums(input);
#endif
  DecodedPicture picture;
  const HRESULT result = DRZ_FUZZED_DECODER(input.data(), input.size(), picture);
  if (SUCCEEDED(result)) {
    if (picture.width == 0 || picture.height == 0 ||
        picture.bgra.size() != std::size_t{picture.width} * picture.height * kBytesPerDecodedPixel) {
      std::abort();
    }
  } else if (!picture.bgra.empty() || picture.width != 0 || picture.height != 0) {
    std::abort();
  }
  return 0;
}

#include <cstring>

#include "COMMON/ResultOf.h"
#include "assets/image/PictureDecoders.h"

namespace {

bool StartsWith(const std::uint8_t* data, std::size_t size, const char* signature, std::size_t length) {
  return size >= length && std::memcmp(data, signature, length) == 0;
}

// PCX has a one-byte maker mark, a version of 0 to 5 and run-length encoding.
bool LooksLikePcx(const std::uint8_t* data, std::size_t size) {
  return size >= 3 && data[0] == 0x0A && data[1] <= 5 && data[2] == 1;
}

}  // namespace

// The decoders size their buffers from the headers they read; a picture too
// large for the memory left comes back as E_OUTOFMEMORY, not as an exception.
HRESULT DecodePicture(const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
  picture = DecodedPicture{};
  if (!data) return E_FAIL;
  const HRESULT result = ResultOf([&] {
    if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) return DecodePng(data, size, picture);
    if (StartsWith(data, size, "\xFF\xD8\xFF", 3)) return DecodeJpeg(data, size, picture);
    if (StartsWith(data, size, "BM", 2)) return DecodeBmp(data, size, picture);
    if (StartsWith(data, size, "8BPS", 4)) return DecodePsd(data, size, picture);
    if (LooksLikePcx(data, size)) return DecodePcx(data, size, picture);
    // TGA has no signature: its decoder checks the header's fields instead.
    return DecodeTga(data, size, picture);
  });
  if (FAILED(result)) picture = DecodedPicture{};
  return result;
}

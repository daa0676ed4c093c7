// PNG through libpng's simplified reading interface, which converts every
// colour type and bit depth to 8-bit B, G, R, A and reports errors as a result
// (no long jumps through this code).
#include <png.h>

#include "assets/image/PictureDecoders.h"

namespace {

// Deflate packs at most about 1032 bytes into one; a row also carries a
// filter byte, and a pixel takes at least one bit.
constexpr std::uint64_t kPixelsPerByte = 1032 * 8;

// Frees libpng's state however the decoding ends.
class PngImage {
 public:
  PngImage() {
    image_.version = PNG_IMAGE_VERSION;
    image_.opaque = nullptr;
  }
  ~PngImage() { png_image_free(&image_); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  png_image* operator->() { return &image_; }
  png_image* Get() { return &image_; }

 private:
  png_image image_{};
};

}  // namespace

HRESULT DecodePng(const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
  picture = DecodedPicture{};
  PngImage image;
  if (!png_image_begin_read_from_memory(image.Get(), data, size)) return E_FAIL;
  if (!PlausiblePictureSize(image->width, image->height, size, kPixelsPerByte)) return E_FAIL;
  image->format = PNG_FORMAT_BGRA;
  const HRESULT allocated = AllocatePicture(picture, image->width, image->height);
  if (FAILED(allocated)) return allocated;
  if (!png_image_finish_read(image.Get(), nullptr, picture.bgra.data(), 0, nullptr)) return RefusePicture(picture);
  return S_OK;
}

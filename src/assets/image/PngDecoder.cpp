// PNG through libpng's classic reading interface, with its own transforms to
// 8-bit B, G, R, A: palettes, low bit depths and tRNS expanded, grey spread
// to three channels, 16-bit samples scaled to the nearest 8-bit value.
// Samples are taken as stored: gAMA, sRGB and iCCP change nothing, as no
// other picture format carries a gamma and textures take their texels as
// they are. (The simplified interface would convert untagged 16-bit data as
// if it were linear, and some builds of it lose the rows of the early
// interlace passes when they scale to 8 bits.)
//
// libpng reports fatal errors through a callback that must not return: it
// jumps back to the one setjmp below, so nothing between the two may own
// memory that a destructor would free.
#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "assets/image/PictureDecoders.h"

namespace {

// Deflate packs at most about 1032 bytes into one; a row also carries a
// filter byte, and a pixel takes at least one bit.
constexpr std::uint64_t kPixelsPerByte = 1032 * 8;

// The file in memory, read by libpng through ReadFromMemory.
struct MemorySource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t offset;
};

[[noreturn]] void JumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto& source = *static_cast<MemorySource*>(png_get_io_ptr(png));
  if (length > source.size - source.offset) png_error(png, "file ends early");
  std::copy(source.data + source.offset, source.data + source.offset + length, out);
  source.offset += length;
}

// Frees libpng's state however the decoding ends.
class PngReader {
 public:
  PngReader() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  bool Created() const { return png_ && info_; }
  png_structp Png() const { return png_; }
  png_infop Info() const { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// Sets the transforms to 8-bit B, G, R, A; gives the number of passes.
int RequestBgra(png_structp png, png_infop info) {
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return passes;
}

// The decoding itself, with plain data only between setjmp and longjmp.
HRESULT Decompress(const PngReader& reader, MemorySource& source, DecodedPicture& picture) {
  png_structp png = reader.Png();
  png_infop info = reader.Info();
  if (setjmp(png_jmpbuf(png))) return RefusePicture(picture);
  png_set_read_fn(png, &source, ReadFromMemory);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  if (!PlausiblePictureSize(width, height, source.size, kPixelsPerByte)) return E_FAIL;
  const int passes = RequestBgra(png, info);
  if (png_get_rowbytes(png, info) != std::size_t{width} * kBytesPerDecodedPixel) return E_FAIL;
  const HRESULT allocated = AllocatePicture(picture, width, height);
  if (FAILED(allocated)) return allocated;
  // Each interlace pass adds its pixels to the rows the earlier ones began.
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, picture.Row(y), nullptr);
  }
  // What follows the image data is not read: a file that lacks it still
  // holds the whole picture.
  return S_OK;
}

}  // namespace

HRESULT DecodePng(const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
  picture = DecodedPicture{};
  PngReader reader;
  if (!reader.Created()) return E_OUTOFMEMORY;
  MemorySource source{data, size, 0};
  return Decompress(reader, source, picture);
}

// JPEG through libjpeg-turbo, decoding straight to its B, G, R, A output
// colour space; ink JPEGs (CMYK, or Adobe's YCCK), which it cannot turn into
// that, are read as CMYK and converted here. libjpeg reports fatal errors
// through a callback that must not return: it jumps back to the one setjmp
// below, so nothing between the two may own memory that a destructor would
// free.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, which it needs: the message codes.
#include <jerror.h>

#include "assets/image/PictureDecoders.h"

namespace {

// A block of 64 pixels of each component costs at least a few bits; a grey
// block of zeros about two.
constexpr std::uint64_t kPixelsPerByte = 256;

struct JumpingErrorManager {
  jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is one to this
  std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JumpingErrorManager*>(info->err)->jump, 1);
}

// Warnings of damaged but readable data are not printed anywhere. The one of
// data ending early is an error here: libjpeg would fill the rest with grey.
void IgnoreMessage(j_common_ptr) {}

void RefuseTruncation(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) JumpOnError(info);
}

// Ink on white paper: each channel keeps the light that its ink and the
// black let through. Print programs, which write Adobe's marker, store the
// samples inverted (255 is no ink); files without it store the ink amounts.
// The four bytes of C, M, Y, K become B, G, R, A in place.
void InksToBgra(std::uint8_t* pixels, std::uint32_t width, bool inverted) {
  for (std::uint32_t x = 0; x < width; ++x, pixels += kBytesPerDecodedPixel) {
    DecodedColour light{};
    for (std::size_t i = 0; i < light.size(); ++i) {
      light[i] = inverted ? pixels[i] : static_cast<std::uint8_t>(255 - pixels[i]);
    }
    const auto through = [&light](std::uint8_t ink) {
      return static_cast<std::uint8_t>((unsigned{ink} * light[3] + 127) / 255);
    };
    StoreColour(pixels, {through(light[2]), through(light[1]), through(light[0]), 0xFF});
  }
}

// The decoding itself, with plain data only between setjmp and longjmp.
HRESULT Decompress(jpeg_decompress_struct& info, const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return E_FAIL;
  if (!PlausiblePictureSize(info.image_width, info.image_height, size, kPixelsPerByte)) return E_FAIL;
  const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = inks ? JCS_CMYK : JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  if (info.output_components != 4) return E_FAIL;
  const HRESULT allocated = AllocatePicture(picture, info.output_width, info.output_height);
  if (FAILED(allocated)) return allocated;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.Row(info.output_scanline);
    if (jpeg_read_scanlines(&info, &row, 1) != 1) return E_FAIL;
    if (inks) InksToBgra(row, info.output_width, info.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&info);
  return S_OK;
}

}  // namespace

HRESULT DecodeJpeg(const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
  picture = DecodedPicture{};
  jpeg_decompress_struct info{};
  JumpingErrorManager errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpOnError;
  errors.manager.output_message = IgnoreMessage;
  errors.manager.emit_message = RefuseTruncation;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return RefusePicture(picture);
  }
  jpeg_create_decompress(&info);
  HRESULT result = Decompress(info, data, size, picture);
  jpeg_destroy_decompress(&info);
  if (FAILED(result)) picture = DecodedPicture{};
  return result;
}

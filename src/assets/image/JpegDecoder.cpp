// JPEG through libjpeg-turbo, decoding straight to its B, G, R, A output
// colour space. libjpeg reports fatal errors through a callback that must not
// return: it jumps back to the one setjmp below, so nothing between the two
// may own memory that a destructor would free.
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

// The decoding itself, with plain data only between setjmp and longjmp.
HRESULT Decompress(jpeg_decompress_struct& info, const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return E_FAIL;
  if (!PlausiblePictureSize(info.image_width, info.image_height, size, kPixelsPerByte)) return E_FAIL;
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  if (info.output_components != 4) return E_FAIL;
  const HRESULT allocated = AllocatePicture(picture, info.output_width, info.output_height);
  if (FAILED(allocated)) return allocated;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.Row(info.output_scanline);
    if (jpeg_read_scanlines(&info, &row, 1) != 1) return E_FAIL;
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

#pragma once
// Decoding of the picture files that may stand in for a texture: Windows
// bitmaps, TGA, PCX, Photoshop PSD (the merged image), PNG and JPEG.
//
// Each decoder reads one format from memory into 8-bit B, G, R, A rows. A file
// that is truncated, inconsistent or of a variant that is not read gives
// E_FAIL and leaves the picture empty; memory shortage gives E_OUTOFMEMORY.
// No decoder reads outside the given bytes, and none allocates for a size that
// the file's length could not hold.
//
// Read: BMP 1/4/8/16/24/32 bits, RLE4/RLE8, bit fields, top-down and bottom-up
// (OS/2 core headers too); TGA colour-mapped, true colour and grey, raw and
// RLE, any origin; PCX 8-bit paletted and 24-bit in three planes; PSD 8-bit
// grey, indexed and RGB, with an alpha channel when present, raw and RLE; PNG
// of every colour type, bit depth and interlace method and JPEG of grey,
// colour or printing inks (CMYK, YCCK), through their libraries. Not read:
// PSD of 1 or 16 bits, CMYK or Lab; PCX of fewer than 8 bits; BMP with
// embedded JPEG or PNG.
//
// Samples are taken as stored, whatever gamma a file declares; 16-bit
// samples become the nearest 8-bit value. An index past the end of a
// palette or colour map gives an opaque black pixel.

#include <cstddef>
#include <cstdint>

#include "COMMON/PortableTypes.h"
#include "assets/image/DecodedPicture.h"

// Recognises the format by its content, then decodes it.
HRESULT DecodePicture(const std::uint8_t* data, std::size_t size, DecodedPicture& picture);

HRESULT DecodeBmp(const std::uint8_t* data, std::size_t size, DecodedPicture& picture);
HRESULT DecodeTga(const std::uint8_t* data, std::size_t size, DecodedPicture& picture);
HRESULT DecodePcx(const std::uint8_t* data, std::size_t size, DecodedPicture& picture);
HRESULT DecodePsd(const std::uint8_t* data, std::size_t size, DecodedPicture& picture);
HRESULT DecodePng(const std::uint8_t* data, std::size_t size, DecodedPicture& picture);
HRESULT DecodeJpeg(const std::uint8_t* data, std::size_t size, DecodedPicture& picture);

#pragma once
// Writers of small picture files in every format the texture import reads,
// so tests and the fuzz corpus build their fixtures from a known picture. The
// picture is given as the decoders deliver it (B, G, R, A rows, top first);
// paletted and grey forms take the picture's colours as they are, so a test
// must give such forms a picture with few colours or grey ones.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/image/DecodedPicture.h"

using Bytes = std::vector<std::uint8_t>;

enum class BmpForm { Bits1, Bits4, Bits8, Bits16, Bits24, Bits32, BitFields32, Rle4, Rle8, TopDown24, Core24 };
enum class TgaForm { Mapped, True16, True24, True32, Grey, MappedRle, True24Rle, GreyRle, True24TopRightToLeft };
enum class PcxForm { Paletted8, Planes24 };
enum class PsdForm { Grey, Indexed, Rgb, Rgba, GreyRle, RgbRle, RgbaRle };

Bytes WriteBmp(const DecodedPicture& picture, BmpForm form);
Bytes WriteTga(const DecodedPicture& picture, TgaForm form);
Bytes WritePcx(const DecodedPicture& picture, PcxForm form);
Bytes WritePsd(const DecodedPicture& picture, PsdForm form);
Bytes WritePng(const DecodedPicture& picture);
Bytes WriteJpeg(const DecodedPicture& picture);

// One fixture format: its name, file extension, writer, and whether decoding
// gives back the picture exactly (JPEG does not).
struct PictureFormat {
  const char* name;
  const char* extension;
  Bytes (*write)(const DecodedPicture&);
  bool lossless;
};
// A form of every format that holds any colour picture.
const std::vector<PictureFormat>& TrueColourFormats();

// A picture whose pixel (x, y) has colour index (x + 2y) % colours, from a
// table of colours that every form stores exactly (grey ones when asked).
DecodedPicture PatternPicture(std::uint32_t width, std::uint32_t height, std::uint32_t colours, bool grey = false);

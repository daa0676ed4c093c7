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
Bytes WritePng(const DecodedPicture& picture);  // 8-bit RGBA, not interlaced

// The colour types of PNG, by their stored values.
enum class PngColour { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };
struct PngForm {
  PngColour colour = PngColour::Rgba;
  int bitDepth = 8;         // 1, 2, 4, 8 or 16, as the colour type allows
  bool interlaced = false;  // Adam7
  std::uint32_t gamma = 0;  // the gAMA chunk's gamma x 100000; 0 writes none
};
// The picture in that form. Grey forms store the blue channel of a grey
// picture; below 8 bits only the levels the depth holds exactly. 16-bit
// samples repeat the byte (v x 257). Without an alpha channel, transparency
// goes into tRNS: a palette entry keeps its colour's alpha, and grey and RGB
// forms take the one colour whose pixels all have alpha 0. A picture the form
// cannot hold throws std::invalid_argument.
Bytes WritePng(const DecodedPicture& picture, const PngForm& form);
// A grey or colour PNG of samples as stored (channels in PNG order, rows top
// first), for tests of how the stored values are read.
Bytes WritePngSamples(std::uint32_t width, std::uint32_t height, const PngForm& form,
                      const std::vector<std::uint16_t>& samples);
Bytes WriteJpeg(const DecodedPicture& picture);

// JPEGs of printing inks: cyan, magenta, yellow and black components, or
// Adobe's YCCK (luma and chroma of the first three, then black). With Adobe's
// marker, as print programs write them, the samples are inverted (0 is full
// ink); without it they are the ink amounts.
enum class JpegInk { AdobeCmyk, AdobeYcck, PlainCmyk };
Bytes WriteCmykJpeg(const DecodedPicture& picture, JpegInk ink);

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

// Writes the seed files of the picture decoder fuzzers: small pictures in
// every form the test writers know, one folder per decoder.
//   write_picture_corpus fuzz/corpus
#include <filesystem>
#include <fstream>
#include <string>

#include "support/PictureWriters.h"

namespace {

// Creates the folder along with its missing parents, so the root need not exist beforehand.
// Opening for output truncates, so a second run replaces seeds of the same name instead of adding
// to them. The temporary stream is flushed and closed at the end of the statement.
void Save(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path root = argv[1];
  const DecodedPicture colours = PatternPicture(7, 5, 16);
  // Goes to the single-channel forms of TGA, PSD and PNG, which have no room for colour.
  const DecodedPicture greys = PatternPicture(7, 5, 8, true);
  // One-bit pixels can select just two palette entries, so this form cannot share the picture made
  // with 16. At nine pixels wide, a row needs 9 bits and spills into a second byte, which BMP then
  // pads to four.
  const DecodedPicture two = PatternPicture(9, 3, 2);
  // With fuzz/corpus as the root, the first seed becomes fuzz/corpus/bmp_decoder_fuzzer/bits1.
  const auto bmp = root / "bmp_decoder_fuzzer";
  Save(bmp, "bits1", WriteBmp(two, BmpForm::Bits1));
  Save(bmp, "bits4", WriteBmp(colours, BmpForm::Bits4));
  Save(bmp, "bits8", WriteBmp(colours, BmpForm::Bits8));
  Save(bmp, "bits16", WriteBmp(colours, BmpForm::Bits16));
  Save(bmp, "bits32_fields", WriteBmp(colours, BmpForm::BitFields32));
  Save(bmp, "rle4", WriteBmp(colours, BmpForm::Rle4));
  Save(bmp, "rle8", WriteBmp(colours, BmpForm::Rle8));
  Save(bmp, "top_down", WriteBmp(colours, BmpForm::TopDown24));
  Save(bmp, "core", WriteBmp(colours, BmpForm::Core24));
  const auto tga = root / "tga_decoder_fuzzer";
  Save(tga, "mapped", WriteTga(colours, TgaForm::Mapped));
  Save(tga, "mapped_rle", WriteTga(colours, TgaForm::MappedRle));
  Save(tga, "true16", WriteTga(colours, TgaForm::True16));
  Save(tga, "true32", WriteTga(colours, TgaForm::True32));
  Save(tga, "true24_rle", WriteTga(colours, TgaForm::True24Rle));
  Save(tga, "grey_rle", WriteTga(greys, TgaForm::GreyRle));
  Save(tga, "top_right_to_left", WriteTga(colours, TgaForm::True24TopRightToLeft));
  const auto pcx = root / "pcx_decoder_fuzzer";
  Save(pcx, "paletted", WritePcx(colours, PcxForm::Paletted8));
  Save(pcx, "planes24", WritePcx(colours, PcxForm::Planes24));
  const auto psd = root / "psd_decoder_fuzzer";
  Save(psd, "grey", WritePsd(greys, PsdForm::Grey));
  Save(psd, "indexed", WritePsd(colours, PsdForm::Indexed));
  Save(psd, "rgba", WritePsd(colours, PsdForm::Rgba));
  Save(psd, "grey_rle", WritePsd(greys, PsdForm::GreyRle));
  Save(psd, "rgba_rle", WritePsd(colours, PsdForm::RgbaRle));
  const auto png = root / "png_decoder_fuzzer";
  Save(png, "colours", WritePng(colours));
  // Four-bit indices reach 16 palette entries at most. PNG interlacing has passes starting at
  // column 4 and at row 4, so a 7 by 5 picture leaves none of the seven passes empty.
  Save(png, "palette4_interlaced", WritePng(colours, {PngColour::Palette, 4, true}));
  Save(png, "grey16_interlaced", WritePng(greys, {PngColour::Grey, 16, true}));
  Save(png, "rgb16_gamma", WritePng(colours, {PngColour::Rgb, 16, false, 100000}));
  const auto jpeg = root / "jpeg_decoder_fuzzer";
  Save(jpeg, "colours", WriteJpeg(colours));
  Save(jpeg, "adobe_cmyk", WriteCmykJpeg(colours, JpegInk::AdobeCmyk));
  // YCCK holds the first three inks as luma and chroma with black kept apart, so this seed's coded
  // data differs from the CMYK one although the picture is the same.
  Save(jpeg, "adobe_ycck", WriteCmykJpeg(colours, JpegInk::AdobeYcck));
  return 0;
}

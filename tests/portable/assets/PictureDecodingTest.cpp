// Every picture form the texture import reads decodes back to the picture it
// was written from, and broken files are refused without a picture.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstddef>
#include <functional>

#include "assets/image/PictureDecoders.h"
#include "support/CaseName.h"
#include "support/PictureMatch.h"
#include "support/PictureWriters.h"

namespace {

struct FormCase {
  const char* name;
  std::function<Bytes(const DecodedPicture&)> write;
  std::uint32_t colours;  // the most a form's palette takes
  bool grey;
  bool lossless;
};
DRZ_PRINT_CASE_BY_NAME(FormCase)

const FormCase kForms[] = {
    {"bmp 1 bit", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Bits1); }, 2, false, true},
    {"bmp 4 bits", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Bits4); }, 16, false, true},
    {"bmp 8 bits", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Bits8); }, 16, false, true},
    {"bmp 16 bits", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Bits16); }, 16, false, true},
    {"bmp 24 bits", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Bits24); }, 16, false, true},
    {"bmp 32 bits", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Bits32); }, 16, false, true},
    {"bmp 32 bit fields", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::BitFields32); }, 16, false, true},
    {"bmp rle4", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Rle4); }, 16, false, true},
    {"bmp rle8", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Rle8); }, 16, false, true},
    {"bmp top down", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::TopDown24); }, 16, false, true},
    {"bmp core header", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Core24); }, 16, false, true},
    {"tga mapped", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::Mapped); }, 16, false, true},
    {"tga 16 bits", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::True16); }, 16, false, true},
    {"tga 24 bits", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::True24); }, 16, false, true},
    {"tga 32 bits", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::True32); }, 16, false, true},
    {"tga grey", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::Grey); }, 8, true, true},
    {"tga mapped rle", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::MappedRle); }, 16, false, true},
    {"tga 24 bits rle", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::True24Rle); }, 16, false, true},
    {"tga grey rle", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::GreyRle); }, 8, true, true},
    {"tga top right to left", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::True24TopRightToLeft); }, 16,
     false, true},
    {"pcx paletted", [](const DecodedPicture& p) { return WritePcx(p, PcxForm::Paletted8); }, 16, false, true},
    {"pcx 24 bits", [](const DecodedPicture& p) { return WritePcx(p, PcxForm::Planes24); }, 16, false, true},
    {"psd grey", [](const DecodedPicture& p) { return WritePsd(p, PsdForm::Grey); }, 8, true, true},
    {"psd indexed", [](const DecodedPicture& p) { return WritePsd(p, PsdForm::Indexed); }, 16, false, true},
    {"psd rgb", [](const DecodedPicture& p) { return WritePsd(p, PsdForm::Rgb); }, 16, false, true},
    {"psd rgba", [](const DecodedPicture& p) { return WritePsd(p, PsdForm::Rgba); }, 16, false, true},
    {"psd grey rle", [](const DecodedPicture& p) { return WritePsd(p, PsdForm::GreyRle); }, 8, true, true},
    {"psd rgb rle", [](const DecodedPicture& p) { return WritePsd(p, PsdForm::RgbRle); }, 16, false, true},
    {"psd rgba rle", [](const DecodedPicture& p) { return WritePsd(p, PsdForm::RgbaRle); }, 16, false, true},
    {"png", [](const DecodedPicture& p) { return WritePng(p); }, 16, false, true},
    {"jpeg", WriteJpeg, 16, false, false},
};

class PictureFormTest : public ::testing::TestWithParam<FormCase> {};

// Odd sizes, so rows need padding and runs end mid-row; wide enough for runs.
TEST_P(PictureFormTest, DecodesToTheWrittenPicture) {
  const FormCase& form = GetParam();
  for (auto [width, height] : {std::pair{13u, 7u}, std::pair{1u, 1u}, std::pair{300u, 3u}}) {
    DecodedPicture written = PatternPicture(width, height, form.colours, form.grey);
    if (!form.lossless) written = PatternPicture(width, height, 1);  // one colour survives JPEG exactly enough
    const Bytes file = form.write(written);
    DecodedPicture decoded;
    ASSERT_EQ(DecodePicture(file.data(), file.size(), decoded), S_OK) << width << "x" << height;
    EXPECT_TRUE(PicturesMatch(decoded, written, form.lossless ? 0 : 6)) << width << "x" << height;
  }
}

TEST_P(PictureFormTest, RefusesTruncatedFiles) {
  const Bytes file = GetParam().write(PatternPicture(21, 9, GetParam().colours, GetParam().grey));
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{12}, file.size() / 2, file.size() * 3 / 4}) {
    DecodedPicture decoded;
    decoded.width = 5;
    EXPECT_EQ(DecodePicture(file.data(), cut, decoded), E_FAIL) << "first " << cut << " of " << file.size() << " bytes";
    EXPECT_EQ(decoded.width, 0u);
    EXPECT_TRUE(decoded.bgra.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, PictureFormTest, ::testing::ValuesIn(kForms), CaseName<FormCase>);

// Headers that promise far more pixels than their files could hold.
struct HugeCase {
  const char* name;
  std::function<Bytes()> file;
};
DRZ_PRINT_CASE_BY_NAME(HugeCase)

void Patch32LE(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}
void Patch32BE(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

Bytes BmpClaiming16000Square(BmpForm form) {
  Bytes b = WriteBmp(PatternPicture(4, 4, 4), form);
  Patch32LE(b, 18, 16000);
  Patch32LE(b, 22, 16000);
  return b;
}

const HugeCase kHuge[] = {
    {"bmp 24 bits", [] { return BmpClaiming16000Square(BmpForm::Bits24); }},
    {"bmp rle8", [] { return BmpClaiming16000Square(BmpForm::Rle8); }},
    {"tga rle",
     [] {
       Bytes b = WriteTga(PatternPicture(4, 4, 4), TgaForm::True24Rle);
       b[12] = b[13] = b[14] = b[15] = 0xFF;
       return b;
     }},
    {"pcx",
     [] {
       Bytes b = WritePcx(PatternPicture(4, 4, 4), PcxForm::Planes24);
       b[8] = b[9] = b[10] = b[11] = 0xFF;
       b[66] = b[67] = 0xFF;
       return b;
     }},
    {"psd rle",
     [] {
       Bytes b = WritePsd(PatternPicture(4, 4, 4), PsdForm::RgbRle);
       Patch32BE(b, 14, 16000);
       Patch32BE(b, 18, 16000);
       return b;
     }},
    {"png",
     [] {
       Bytes b = WritePng(PatternPicture(4, 4, 4));
       // IHDR's width and height, and its checksum over type and data.
       Patch32BE(b, 16, 16000);
       Patch32BE(b, 20, 16000);
       Patch32BE(b, 29, static_cast<std::uint32_t>(crc32(0, b.data() + 12, 17)));
       return b;
     }},
    {"jpeg",
     [] {
       Bytes b = WriteJpeg(PatternPicture(8, 8, 1));
       // The start-of-frame segment's height and width.
       for (std::size_t i = 2; i + 8 < b.size(); ++i) {
         if (b[i] == 0xFF && b[i + 1] == 0xC0) {
           b[i + 5] = b[i + 7] = 0x3E;
           b[i + 6] = b[i + 8] = 0x80;
           break;
         }
       }
       return b;
     }},
};

class HugePictureTest : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugePictureTest, IsRefusedBeforeAnyPictureIsMade) {
  const Bytes file = GetParam().file();
  DecodedPicture decoded;
  EXPECT_EQ(DecodePicture(file.data(), file.size(), decoded), E_FAIL);
  EXPECT_TRUE(decoded.bgra.empty());
}

INSTANTIATE_TEST_SUITE_P(Headers, HugePictureTest, ::testing::ValuesIn(kHuge), CaseName<HugeCase>);

// RLE8 with a move: pixels skipped by it keep the first palette colour.
TEST(PictureDecodingTest, BmpRunLengthMoveSkipsPixels) {
  Bytes file = WriteBmp(PatternPicture(4, 2, 2), BmpForm::Rle8);  // palette: black, white
  const std::size_t dataOffset = file[10];
  file.resize(dataOffset);
  // Bottom row: two white; move 1 right and 1 up; one white; end.
  file.insert(file.end(), {2, 1, 0, 2, 1, 1, 1, 1, 0, 1});
  DecodedPicture decoded;
  ASSERT_EQ(DecodePicture(file.data(), file.size(), decoded), S_OK);
  const char* expected[] = {"...W", "WW.."};  // top row first
  for (std::uint32_t y = 0; y < 2; ++y) {
    for (std::uint32_t x = 0; x < 4; ++x) {
      EXPECT_EQ(decoded.Pixel(x, y)[0], expected[y][x] == 'W' ? 0xFF : 0x00) << x << "," << y;
    }
  }
}

// A colour map is read even where true-colour pixels do not use it: entries
// of a size no colour has are refused, not read past.
TEST(PictureDecodingTest, TgaWithAnUnusableColourMapIsRefused) {
  Bytes file = WriteTga(PatternPicture(2, 2, 2), TgaForm::True24);
  file[1] = 1;                    // a colour map is present
  file[5] = 4;                    // of four entries
  file[7] = 8;                    // of eight bits each
  file.insert(file.end(), 4, 0);  // and bytes enough for it and the pixels
  DecodedPicture decoded;
  EXPECT_EQ(DecodePicture(file.data(), file.size(), decoded), E_FAIL);
}

// Palettes declared longer than the bit depth can index: the first 256
// entries are the palette, and the pixels start where the header says.
struct LongPaletteCase {
  const char* name;
  std::uint32_t declared;     // colours the header declares
  std::uint32_t extraStored;  // entries stored after the 16 the picture uses
};
DRZ_PRINT_CASE_BY_NAME(LongPaletteCase)

const LongPaletteCase kLongPalettes[] = {
    {"300 declared and stored", 300, 284},
    {"300 declared, 16 stored", 300, 0},
    {"all of them declared, 16 stored", 0xFFFFFFFF, 0},
    {"256 declared, 16 stored", 256, 0},
};

class BmpLongPaletteTest : public ::testing::TestWithParam<LongPaletteCase> {};

TEST_P(BmpLongPaletteTest, ReadsTheEntriesThePixelsCanIndex) {
  DecodedPicture written = PatternPicture(13, 7, 16);
  Bytes file = WriteBmp(written, BmpForm::Bits8);
  constexpr std::size_t kFileSize = 2, kDataOffset = 10, kColoursUsed = 46;
  const std::uint32_t dataOffset = file[kDataOffset];  // the 16-entry palette keeps it below 256
  const std::uint32_t extraBytes = GetParam().extraStored * 4;
  file.insert(file.begin() + static_cast<std::ptrdiff_t>(dataOffset), extraBytes, 0x5A);
  Patch32LE(file, kFileSize, static_cast<std::uint32_t>(file.size()));
  Patch32LE(file, kDataOffset, dataOffset + extraBytes);
  Patch32LE(file, kColoursUsed, GetParam().declared);
  DecodedPicture decoded;
  ASSERT_EQ(DecodePicture(file.data(), file.size(), decoded), S_OK);
  EXPECT_TRUE(PicturesMatch(decoded, written, 0));
}

INSTANTIATE_TEST_SUITE_P(Palettes, BmpLongPaletteTest, ::testing::ValuesIn(kLongPalettes), CaseName<LongPaletteCase>);

// An index past the end of the palette or colour map gives an opaque black
// pixel in either format; the rest of the picture is read as usual.
struct OutsideIndexCase {
  const char* name;
  std::function<Bytes(const DecodedPicture&)> write;
  std::size_t firstPixelAt;  // where the bottom row's first index is stored
};
DRZ_PRINT_CASE_BY_NAME(OutsideIndexCase)

const OutsideIndexCase kOutsideIndices[] = {
    {"bmp", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Bits8); }, 14 + 40 + 2 * 4},
    {"tga", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::Mapped); }, 18 + 3 + 2 * 3},
};

class OutsideIndexTest : public ::testing::TestWithParam<OutsideIndexCase> {};

TEST_P(OutsideIndexTest, GivesABlackPixel) {
  DecodedPicture written = PatternPicture(4, 2, 2);  // black and white
  Bytes file = GetParam().write(written);
  file[GetParam().firstPixelAt + 1] = 7;  // the bottom row's second pixel, white
  DecodedPicture decoded;
  ASSERT_EQ(DecodePicture(file.data(), file.size(), decoded), S_OK);
  StoreColour(written.Pixel(1, 1), {0x00, 0x00, 0x00, 0xFF});
  EXPECT_TRUE(PicturesMatch(decoded, written, 0));
}

INSTANTIATE_TEST_SUITE_P(Formats, OutsideIndexTest, ::testing::ValuesIn(kOutsideIndices), CaseName<OutsideIndexCase>);

TEST(PictureDecodingTest, RefusesWhatNoDecoderReads) {
  const Bytes text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!', '!', '!', '!', '!', '!'};
  DecodedPicture decoded;
  EXPECT_EQ(DecodePicture(text.data(), text.size(), decoded), E_FAIL);
  EXPECT_EQ(DecodePicture(nullptr, 0, decoded), E_FAIL);
}

}  // namespace

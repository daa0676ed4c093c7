// The art a run loads before its first picture, from the committed
// containers held in memory as the programs hold them: the Matrix1 art, and
// the custom set's art of 96 characters built from a font's bytes (Latin and
// Cyrillic, and kana and kanji) or from a picture of glyph cells, turned
// into the atlas texture and the mesh set the scene draws. The difference is
// what a custom set adds to the start; finding the font (fontconfig on
// Linux) is not in it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "effect/RainRun.h"
#include "saver/ClockSource.h"
#include "support/LinkedArt.h"
#include "support/PictureWriters.h"

namespace {

class StillClock final : public ClockSource {
 public:
  bool QueryFrequency(std::int64_t& countsPerSecond) const override {
    countsPerSecond = 1000;
    return true;
  }
  bool QueryCounter(std::int64_t& count) const override {
    count = 0;
    return true;
  }
  std::uint32_t TickCount() const override { return 0; }
};

std::vector<std::uint8_t> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Hands out bytes read once, as a platform's source hands over a face.
class HeldGlyphSource final : public CustomGlyphSource {
 public:
  bool FaceBytes(const EffectOptions&, std::vector<std::uint8_t>& bytes, int& faceIndex) const override {
    bytes = font;
    faceIndex = 0;
    return !bytes.empty();
  }
  bool PictureBytes(const EffectOptions&, std::vector<std::uint8_t>& bytes) const override {
    bytes = picture;
    return !bytes.empty();
  }
  std::vector<std::uint8_t> font;
  std::vector<std::uint8_t> picture;
};

// A sheet of 1920 x 1080 pixels, a block in every cell.
std::vector<std::uint8_t> SheetPicture() {
  DecodedPicture sheet;
  sheet.width = 1920;
  sheet.height = 1080;
  sheet.bgra.assign(std::size_t{1920} * 1080 * 4, 0xFF);
  for (std::uint32_t y = 0; y < 1080; ++y)
    for (std::uint32_t x = 0; x < 1920; ++x)
      if ((x % 160) < 40 || (y % 135) < 30) std::fill_n(sheet.Pixel(x, y), 3, 0);
  return WritePng(sheet);
}

void LoadArt(benchmark::State& state, std::int32_t characterSet, const char* characters, const char* font,
             bool picture) {
  EffectOptions options;
  options.characterSet = characterSet;
  options.customSource = picture ? CustomFromPicture : CustomFromCharacters;
  std::snprintf(options.customCharacters, sizeof options.customCharacters, "%s", characters);
  std::snprintf(options.customPicture, sizeof options.customPicture, "%s", "sheet.png");
  HeldGlyphSource source;
  if (font != nullptr) source.font = ReadFile(font);
  if (picture) source.picture = SheetPicture();
  const ColorVectors colors{};
  const StillClock clock;
  const LinkedArt art;
  for (auto _ : state) {
    RainRun run(options, colors, clock, art.Source(), source);
    if (FAILED(run.LoadArt()) || run.CustomError() != CustomArtError::NoError) {
      state.SkipWithError(CustomArtErrorText(run.CustomError()));
      break;
    }
    benchmark::DoNotOptimize(run.Assets().glyphAtlas.Pixels());
  }
}

constexpr const char* kLatin =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯаб";
constexpr const char* kKana =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ0123456789"
    "雨日月火水木金土山川田人口目耳";

void Matrix1(benchmark::State& state) { LoadArt(state, CharsetMatrix1, "", nullptr, false); }
void Custom96Latin(benchmark::State& state) {
  LoadArt(state, CharsetCustom, kLatin, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", false);
}
void Custom96Kana(benchmark::State& state) {
  LoadArt(state, CharsetCustom, kKana, "/usr/share/fonts/truetype/sawarabi-gothic/sawarabi-gothic-medium.ttf", false);
}
void CustomPicture(benchmark::State& state) { LoadArt(state, CharsetCustom, "", nullptr, true); }

}  // namespace

BENCHMARK(Matrix1)->Unit(benchmark::kMillisecond);
BENCHMARK(Custom96Latin)->Unit(benchmark::kMillisecond);
BENCHMARK(Custom96Kana)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomPicture)->Unit(benchmark::kMillisecond);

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
#include "support/FakeClock.h"
#include "support/GlyphSheet.h"
#include "support/LinkedArt.h"
#include "support/PictureWriters.h"

namespace {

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

void LoadArt(benchmark::State& state, std::int32_t characterSet, const char* characters, const char* font,
             bool picture) {
  EffectOptions options;
  options.characterSet = characterSet;
  options.customSource = picture ? CustomFromPicture : CustomFromCharacters;
  std::snprintf(options.customCharacters, sizeof options.customCharacters, "%s", characters);
  std::snprintf(options.customPicture, sizeof options.customPicture, "%s", "sheet.png");
  HeldGlyphSource source;
  if (font != nullptr) source.font = ReadFile(font);
  if (picture) source.picture = WritePng(GlyphSheet(1920, 1080, EveryGlyphCell()));
  const ColorVectors colors{};
  const FakeClock clock;  // never moves: the overlays' clocks are not what is measured
  const LinkedArt art;
  const Utf8OnlyMessageSystem messages;
  for (auto _ : state) {
    RainRun run(options, colors, clock, art.Source(), source, messages);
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

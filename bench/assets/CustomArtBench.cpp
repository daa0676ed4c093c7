// Building the custom character set's art at start, as the rain does before
// its first picture: the atlas and the 3D glyphs of 96 characters in a Latin
// and Cyrillic face and in a face of kana and kanji (read from memory, as the
// platforms hand the face over), and the atlas of a picture of glyph cells
// the size of a 1920 x 1080 screen's sheet. The font files are Debian's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/glyphs/CustomGlyphArt.h"
#include "support/GlyphSheet.h"
#include "support/PictureWriters.h"

namespace {

std::vector<std::uint8_t> ReadFont(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 96 characters each, none repeated.
constexpr const char* kLatinCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯаб";
constexpr const char* kKanaCharacters =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ0123456789"
    "雨日月火水木金土山川田人口目耳";

void Build(benchmark::State& state, const char* fontPath, const char* characters) {
  const std::vector<std::uint8_t> font = ReadFont(fontPath);
  for (auto _ : state) {
    const CustomGlyphArt art = BuildCharacterArt(characters, font, 0);
    if (!art.Usable() || art.meshes.size() != 96) {
      state.SkipWithError(CustomArtErrorText(art.error));
      break;
    }
    benchmark::DoNotOptimize(art.atlas.pixels.data());
  }
}

void CharactersLatin96(benchmark::State& state) {
  Build(state, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", kLatinCharacters);
}
void CharactersKana96(benchmark::State& state) {
  Build(state, "/usr/share/fonts/truetype/sawarabi-gothic/sawarabi-gothic-medium.ttf", kKanaCharacters);
}

// A sheet of 12 x 8 cells of 160 x 135 pixels, every cell with a glyph.
void Picture1920x1080(benchmark::State& state) {
  const Bytes png = WritePng(GlyphSheet(1920, 1080, EveryGlyphCell()));
  for (auto _ : state) {
    const CustomGlyphArt art = BuildPictureArt(png.data(), png.size());
    if (art.usableCells.size() != 96) {
      state.SkipWithError(CustomArtErrorText(art.error));
      break;
    }
    benchmark::DoNotOptimize(art.atlas.pixels.data());
  }
}

}  // namespace

BENCHMARK(CharactersLatin96)->Unit(benchmark::kMillisecond);
BENCHMARK(CharactersKana96)->Unit(benchmark::kMillisecond);
BENCHMARK(Picture1920x1080)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

#include "xhack/FontconfigGlyphSource.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cstdio>
#include <memory>
#include <new>
#include <string>

namespace {

// No font or picture file the program reads is larger: the largest CJK
// collections stay far below, and no picture of 64 mebipixels stored raw
// exceeds it.
constexpr long kLargestFile = 257L << 20;

struct ConfigRelease {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternRelease {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OwnedConfig = std::unique_ptr<FcConfig, ConfigRelease>;
using OwnedPattern = std::unique_ptr<FcPattern, PatternRelease>;

// The families fontconfig's own configuration maps to real ones.
bool IsGeneric(const char* family) {
  for (const char* generic :
       {"sans-serif", "sans", "serif", "monospace", "mono", "cursive", "fantasy", "system-ui", "emoji", "math"}) {
    if (strcasecmp(family, generic) == 0) return true;
  }
  return false;
}

// Whether the matched font is of the family the pattern asked for (any of
// the names it goes by), or the pattern asked for none in particular.
bool IsOfAskedFamily(FcPattern* asked, FcPattern* matched) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(asked, FC_FAMILY, 0, &family) != FcResultMatch) return true;
  const char* wanted = reinterpret_cast<const char*>(family);
  if (IsGeneric(wanted)) return true;
  for (int i = 0; FcPatternGetString(matched, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(family), wanted) == 0) return true;
  }
  return false;
}

// The pattern of the options: -font, with the weight and slant of
// -font-weight and -italic when given, scalable faces first.
OwnedPattern AskedPattern(const EffectOptions& options) {
  OwnedPattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(options.customFontFace)));
  if (!pattern) return nullptr;
  if (options.customFontWeight > 0 && options.customFontWeight <= kMaxFontWeight) {
    FcPatternDel(pattern.get(), FC_WEIGHT);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(options.customFontWeight));
  }
  if (options.customFontItalic != 0) {
    FcPatternDel(pattern.get(), FC_SLANT);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ITALIC);
  }
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  return pattern;
}

bool ReadWholeFile(const char* path, std::vector<std::uint8_t>& bytes) {
  const std::unique_ptr<std::FILE, FileClose> file(std::fopen(path, "rb"));
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file.get());
  if (size <= 0 || size > kLargestFile || std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

}  // namespace

bool FontconfigGlyphSource::FaceBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes,
                                      int& faceIndex) const {
  const OwnedConfig config(FcInitLoadConfigAndFonts());
  OwnedPattern asked = AskedPattern(options);
  if (!config || !asked) return false;
  if (!FcConfigSubstitute(config.get(), asked.get(), FcMatchPattern)) return false;
  FcDefaultSubstitute(asked.get());
  FcResult result = FcResultNoMatch;
  const OwnedPattern matched(FcFontMatch(config.get(), asked.get(), &result));
  if (!matched || result != FcResultMatch) return false;
  // The family asked for, as typed: substitution adds the fallbacks to it.
  const OwnedPattern typed(FcNameParse(reinterpret_cast<const FcChar8*>(options.customFontFace)));
  if (!typed || !IsOfAskedFamily(typed.get(), matched.get())) return false;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(matched.get(), FC_FILE, 0, &file) != FcResultMatch) return false;
  if (FcPatternGetInteger(matched.get(), FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  faceIndex = index;
  return ReadWholeFile(reinterpret_cast<const char*>(file), bytes);
}

bool FontconfigGlyphSource::PictureBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes) const {
  return options.customPicture[0] != '\0' && ReadWholeFile(options.customPicture, bytes);
}

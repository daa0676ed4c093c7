#include "xhack/FontconfigGlyphSource.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <string>

#include "xhack/FileBytes.h"
#include "xhack/FontconfigOwners.h"

namespace {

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
  return ReadFileBytes(reinterpret_cast<const char*>(file), bytes);
}

bool FontconfigGlyphSource::PictureBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes) const {
  return options.customPicture[0] != '\0' && ReadFileBytes(options.customPicture, bytes);
}

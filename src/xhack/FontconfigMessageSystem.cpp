/*
 * Finds font files for single characters through fontconfig and reads them back by name. FacesFor
 * asks for a sorted list and packs each usable face's path and number into one string, which
 * FaceBytes later splits again, so both must keep to the same format.
 */
#include "xhack/FontconfigMessageSystem.h"

#include <cstdlib>

#include "xhack/FileBytes.h"

#include "effect/MessageText.h"

namespace {

// Fonts fontconfig lists for one character are few that matter: the first
// that hold it are the best matches.
constexpr int kMaxNames = 8;
// The built-in message face is a bold one; a bold face of another font
// matches it best.
constexpr int kBuiltInWeight = FC_WEIGHT_BOLD;

bool HoldsCharacter(FcPattern* font, char32_t character) {
  FcCharSet* set = nullptr;
  FcBool scalable = FcFalse;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &set) == FcResultMatch &&
         FcCharSetHasChar(set, static_cast<FcChar32>(character)) &&
         FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

}  // namespace

std::u32string FontconfigMessageSystem::Characters(std::string_view stored) const { return DecodeMessageUtf8(stored); }

std::vector<std::string> FontconfigMessageSystem::FacesFor(char32_t character) const {
  if (!loaded_) {
    // Set before the load is tried, so a failed load is not repeated for each character and later
    // calls return an empty list.
    loaded_ = true;
    config_.reset(FcInitLoadConfigAndFonts());
  }
  std::vector<std::string> names;
  if (!config_) return names;
  const OwnedPattern pattern(FcPatternCreate());
  const OwnedCharSet wanted(FcCharSetCreate());
  if (!pattern || !wanted || !FcCharSetAddChar(wanted.get(), static_cast<FcChar32>(character)) ||
      !FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get()) ||
      !FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue) ||
      !FcPatternAddInteger(pattern.get(), FC_WEIGHT, kBuiltInWeight)) {
    return names;
  }
  FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  // FcFalse keeps fonts that add no new characters over earlier ones; trimming would drop them.
  const OwnedFontSet fonts(
      FcFontSort(config_.get(), pattern.get(), FcFalse, nullptr, &result));
  if (!fonts) return names;
  for (int i = 0; i < fonts->nfont && static_cast<int>(names.size()) < kMaxNames; ++i) {
    FcPattern* font = fonts->fonts[i];
    FcChar8* file = nullptr;
    int index = 0;
    // Sorting ranks fonts but still lists ones without the character, so each is checked here.
    // Skipped fonts don't count towards kMaxNames.
    if (!HoldsCharacter(font, character) || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    // Copies the path, since the string belongs to the pattern and goes when the font set is
    // released.
    names.push_back(std::string(reinterpret_cast<const char*>(file)) + '\n' + std::to_string(index));
  }
  return names;
}

bool FontconfigMessageSystem::FaceBytes(const std::string& name, std::vector<std::uint8_t>& bytes,
                                        int& faceIndex) const {
  // Splits at the last newline, since the number has none but a path may: "/a/b.ttc\n2" gives the
  // path "/a/b.ttc" and face 2.
  const std::size_t split = name.rfind('\n');
  if (split == std::string::npos) return false;
  faceIndex = std::atoi(name.c_str() + split + 1);
  return ReadFileBytes(name.substr(0, split).c_str(), bytes);
}

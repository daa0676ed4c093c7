#include "effect/CustomArt.h"

#include <cstdint>
#include <new>
#include <vector>

CustomGlyphArt BuildCustomArt(const EffectOptions& options, const CustomGlyphSource& source) {
  try {
    std::vector<std::uint8_t> bytes;
    if (options.customSource == CustomFromPicture) {
      if (options.customPicture[0] == '\0' || !source.PictureBytes(options, bytes))
        return CustomGlyphArt::Refused(CustomArtError::PictureNotFound);
      return BuildPictureArt(bytes.data(), bytes.size());
    }
    // No font is looked for when there is nothing to draw with it.
    const std::optional<std::u32string> characters = CustomCellCharacters(options.customCharacters);
    if (!characters) return CustomGlyphArt::Refused(CustomArtError::TextNotUtf8);
    if (characters->empty()) return CustomGlyphArt::Refused(CustomArtError::NoCharacters);
    int faceIndex = 0;
    if (!source.FaceBytes(options, bytes, faceIndex)) return CustomGlyphArt::Refused(CustomArtError::FontNotFound);
    return BuildCharacterArt(options.customCharacters, std::move(bytes), faceIndex);
  } catch (const std::bad_alloc&) {
    return CustomGlyphArt::Refused(CustomArtError::OutOfMemory);
  }
}

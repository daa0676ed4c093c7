/*
 * Plain string tests on paths, without touching the disk or keeping state.
 */
#include "config/MusicRoute.h"

#include <cctype>
#include <cstring>

#include "COMMON/EncodedText.h"
#include "config/MusicTexts.h"

bool UsesShellRoute(const char* musicPath) {
  if (musicPath == nullptr || *musicPath == '\0') return false;
  // The marker may stand anywhere: "a.wpl.mp3" matches, "A.WPL" does not.
  return std::strstr(musicPath, EncodedText(MusicTexts::PlaylistMarker())) != nullptr ||
         std::strstr(musicPath, EncodedText(MusicTexts::MetafileMarker())) != nullptr;
}

bool ImageNameMatches(const char* imagePath, const char* executable) {
  if (imagePath == nullptr || executable == nullptr) return false;
  const char* slash = std::strrchr(imagePath, '\\');
  const char* name = slash ? slash + 1 : imagePath;
  for (; *name && *executable; ++name, ++executable) {
    // tolower is undefined for negative values, which a plain char can hold.
    if (std::tolower(static_cast<unsigned char>(*name)) != std::tolower(static_cast<unsigned char>(*executable))) {
      return false;
    }
  }
  // Equal only when both ended together: "wmplayer.ex" fails here against "wmplayer.exe".
  return *name == *executable;
}

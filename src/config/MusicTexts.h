#pragma once
// The music page's texts and the names that tie the music to the system's
// media player, kept encoded.
//
// The player is Windows Media Player, which every Windows from XP to 11 still
// ships as wmplayer.exe. The files that go to it through the shell are its
// own playlist kinds: Windows Media playlists (.wpl) and Windows Media
// metafiles (.asx); every other file plays inside the saver.
//
// While the saver plays through it, the player's "keep on top" preference is
// switched off, so that its window cannot cover the saver, and put back after.

#include "COMMON/EncodedText.h"

namespace MusicTexts {
inline const char* PageTitle() { return ENCODED_TEXT("Music"); }
inline const char* PathTooltip() {
  return ENCODED_TEXT("The song or playlist played while the screensaver runs. Empty: no music.");
}
inline const char* PlaylistMarker() { return ENCODED_TEXT(".wpl"); }
inline const char* MetafileMarker() { return ENCODED_TEXT(".asx"); }
inline const char* PlayerExecutable() { return ENCODED_TEXT("wmplayer.exe"); }
inline const char* PlayerSettingsKey() { return ENCODED_TEXT("Software\\Microsoft\\MediaPlayer\\Preferences"); }
inline const char* PlayerSettingValue() { return ENCODED_TEXT("AlwaysOnTop"); }
}  // namespace MusicTexts

#pragma once
// The general options of every saver built on the host: what the general page
// of the settings dialog edits. Each is stored under the entry number in its
// comment; the effect's own options follow from entry 100 on. Flags are 32-bit
// integers holding 0 or 1.

#include <cstdint>

inline constexpr int kMusicPathCapacity = 260;   // 259 characters and the terminator
inline constexpr int kVersionTextCapacity = 32;  // 31 characters and the terminator

struct GeneralOptions {
  std::int32_t reserved0 = 1;              // 0: stored and restored only
  std::int32_t showFrameRate = 0;          // 1: frame-rate overlay
  std::int32_t supportPowerDown = 1;       // 2: stop drawing while the display is powered down
  std::int32_t reserved3 = 1;              // 3: stored and restored only
  std::int32_t suppressUpdateNotice = 0;   // 4: no newer-version offer in the settings dialog
  float reserved5 = 1.0f;                  // 5: stored and restored only
  // entry 6 is never used
  std::int32_t useDisplayMode = 0;         // 7: switch the display mode for the full-screen run
  std::int32_t modeWidth = 0;              // 8: pixels
  std::int32_t modeHeight = 0;             // 9: pixels
  std::int32_t modeBitsPerPixel = 0;       // 10: colour depth in bits per pixel
  std::int32_t modeRefreshRate = 0;        // 11: hertz
  std::int32_t reserved12 = 0;             // 12: stored and restored only
  std::int32_t showDateTime = 0;           // 13: date and time overlay
  std::int32_t fadeOnOpen = 0;             // 14: fade the full-screen window in
  std::int32_t escapeOnly = 0;             // 15: only Escape ends the full-screen run
  std::int32_t fadeOnClose = 0;            // 16: stored and restored only
  char musicPath[kMusicPathCapacity] = {};  // 17: song or playlist played while saving
  std::int32_t frameRateIndex = 2;         // 18: index into the frame-rate list (2 = 30 fps)
  char latestVersion[kVersionTextCapacity] = {};    // 75: newest version the update check found
  char notifiedVersion[kVersionTextCapacity] = {};  // 76: newest version the user was told about
};

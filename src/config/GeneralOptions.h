#pragma once
// The general options of every saver built on the host: what the general page
// of the settings dialog edits. Flags are 32-bit integers holding 0 or 1.
// Entries in the settings store and defaults are those of the option table
// (config/GeneralOptionTable.h); the constructor applies the defaults.

#include <cstdint>

inline constexpr int kMusicPathCapacity = 260;   // 259 characters and the terminator
inline constexpr int kVersionTextCapacity = 32;  // 31 characters and the terminator

struct GeneralOptions {
  GeneralOptions();

  std::int32_t reserved0{};                      // stored and restored only
  std::int32_t showFrameRate{};                  // frame-rate overlay
  std::int32_t supportPowerDown{};               // stop drawing while the display is powered down
  std::int32_t reserved3{};                      // stored and restored only
  std::int32_t suppressUpdateNotice{};           // no newer-version offer in the settings dialog
  float reserved5{};                             // stored and restored only
  std::int32_t useDisplayMode{};                 // switch the display mode for the full-screen run
  std::int32_t modeWidth{};                      // pixels
  std::int32_t modeHeight{};                     // pixels
  std::int32_t modeBitsPerPixel{};               // colour depth in bits per pixel
  std::int32_t modeRefreshRate{};                // hertz
  std::int32_t reserved12{};                     // stored and restored only
  std::int32_t showDateTime{};                   // date and time overlay
  std::int32_t fadeOnOpen{};                     // fade the full-screen window in
  std::int32_t escapeOnly{};                     // only Escape ends the full-screen run
  std::int32_t fadeOnClose{};                    // stored and restored only
  char musicPath[kMusicPathCapacity]{};          // song or playlist played while saving
  std::int32_t frameRateIndex{};                 // index into the frame-rate list
  char latestVersion[kVersionTextCapacity]{};    // newest version the update check found
  char notifiedVersion[kVersionTextCapacity]{};  // newest version the user was told about
};

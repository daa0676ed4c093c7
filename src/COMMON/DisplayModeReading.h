#pragma once
// The primary display's modes as the system enumerates them, for the saver's
// mode switch and the general page's mode lists.

#include <windows.h>

#include <optional>

#include "COMMON/DisplayModeRecord.h"

// Mode number index (from 0), or ENUM_CURRENT_SETTINGS for the mode in use;
// empty past the last mode. full, if given, receives the system's whole
// record of a mode that was read.
inline std::optional<DisplayModeRecord> ReadDisplayMode(DWORD index, DEVMODEA* full = nullptr) {
  DEVMODEA read{};
  read.dmSize = sizeof read;
  if (!EnumDisplaySettingsA(nullptr, index, &read)) return std::nullopt;
  if (full != nullptr) *full = read;
  return DisplayModeRecord{static_cast<int>(read.dmPelsWidth), static_cast<int>(read.dmPelsHeight),
                           static_cast<int>(read.dmBitsPerPel), static_cast<int>(read.dmDisplayFrequency)};
}

#include "config/DisplayModeList.h"

#include <windows.h>

namespace {

constexpr int kMinBitsPerPixel = 16;
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 480;

DisplayModeRecord RecordOf(const DEVMODEA& mode) {
  return {static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight), static_cast<int>(mode.dmBitsPerPel),
          static_cast<int>(mode.dmDisplayFrequency)};
}

}  // namespace

bool IsUsableMode(const DisplayModeRecord& mode) {
  return mode.bitsPerPixel >= kMinBitsPerPixel && mode.width >= kMinWidth && mode.height >= kMinHeight;
}

DisplayModeList SystemDisplayModes() {
  DisplayModeList list;
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  for (DWORD index = 0; EnumDisplaySettingsA(nullptr, index, &mode); ++index) list.modes.push_back(RecordOf(mode));
  DEVMODEA current{};
  current.dmSize = sizeof current;
  if (EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current)) list.current = RecordOf(current);
  return list;
}

/*
 * Collects the primary display's modes unfiltered and leaves the usability test to the caller; 640
 * x 480 at 16 bits just passes it, at 8 bits it fails.
 */
#include "config/DisplayModeList.h"

#include "COMMON/DisplayModeReading.h"

namespace {

constexpr int kMinBitsPerPixel = 16;
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 480;

}  // namespace

bool IsUsableMode(const DisplayModeRecord& mode) {
  return mode.bitsPerPixel >= kMinBitsPerPixel && mode.width >= kMinWidth && mode.height >= kMinHeight;
}

DisplayModeList SystemDisplayModes() {
  DisplayModeList list;
  for (DWORD index = 0; const auto mode = ReadDisplayMode(index); ++index) list.modes.push_back(*mode);
  list.current = ReadDisplayMode(ENUM_CURRENT_SETTINGS);
  return list;
}

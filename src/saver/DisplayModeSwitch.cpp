#include "saver/DisplayModeSwitch.h"

#include "COMMON/EncodedText.h"
#include "COMMON/FormattedText.h"

namespace {

// The index of the enumeration entry that is exactly the requested mode, or -1.
int FindMode(DisplayModeDevice& device, const DisplayModeRecord& wanted) {
  DisplayModeRecord mode;
  for (int index = 0; device.ReadMode(index, mode); ++index) {
    if (mode == wanted) return index;
  }
  return -1;
}

// Retries with fewer fields after the driver refused the full record; returns
// the result of the last attempt. A failure leaves the display's own mode.
std::int32_t RetryWithFewerFields(DisplayModeDevice& device) {
  using namespace DisplayModeFields;
  std::int32_t result = device.ChangeToRecord(kSizeAndDepth);
  if (result == DisplayChangeResult::kSuccessful) return result;
  result = device.ChangeToRecord(kBitsPerPel);
  if (result != DisplayChangeResult::kSuccessful) return result;
  result = device.ChangeToRecord(kSize);
  // The depth has changed but the size would not: undo the depth too.
  if (result != DisplayChangeResult::kSuccessful) device.RestoreMode();
  return result;
}

}  // namespace

bool SwitchDisplayModeOn(DisplayModeDevice& device, int width, int height, int bitsPerPixel, int refreshRate) {
  if (width == 0 || height == 0 || bitsPerPixel == 0) {
    device.RestoreMode();
    return true;
  }
  const DisplayModeRecord wanted{width, height, bitsPerPixel, refreshRate};
  const int index = FindMode(device, wanted);
  if (index < 0) {
    // The display no longer offers the stored mode (other hardware, say):
    // switching to whatever entry came last would give a mode nobody chose.
    device.ReportFailure(DisplayModeFailureText(DisplayChangeResult::kBadMode, wanted));
    return false;
  }
  std::int32_t result = device.ChangeToRecord(DisplayModeFields::kRecordFields);
  if (result == DisplayChangeResult::kSuccessful) return true;
  // The retries work on the matched entry, read afresh.
  DisplayModeRecord tried = wanted;
  device.ReadMode(index, tried);
  result = RetryWithFewerFields(device);
  if (result == DisplayChangeResult::kSuccessful) return true;
  device.ReportFailure(DisplayModeFailureText(result, tried));
  return false;
}

std::string DisplayModeFailureText(std::int32_t result, const DisplayModeRecord& mode) {
  const char* encoded = nullptr;
  switch (result) {
    case DisplayChangeResult::kRestart:
      encoded = ENCODED_TEXT("You must change your video mode to %dx%dx%d %dHz and then restart\n");
      break;
    case DisplayChangeResult::kBadMode:
      encoded = ENCODED_TEXT("The video mode %dx%dx%d %dHz is not supported\n");
      break;
    case DisplayChangeResult::kFailed: encoded = ENCODED_TEXT("Hardware failed to change to %dx%dx%d %dHz\n"); break;
    default: encoded = ENCODED_TEXT("Failed to change to %dx%dx%d %dHz - unknown reason\n"); break;
  }
  return FormatEncoded(encoded, mode.width, mode.height, mode.bitsPerPixel, mode.refreshRate);
}

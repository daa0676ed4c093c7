#pragma once
// The decision logic of the display mode switch, over a small display
// interface so that it runs against a fake display as well as the system's:
// find the requested mode among the display's modes, switch to it, and when
// the driver refuses the full record, retry with fewer fields (size and depth,
// then depth alone followed by size alone). A failure is reported with the
// result of the last attempt and leaves the display in its own mode.

#include <cstdint>
#include <string>

#include "COMMON/DisplayModeRecord.h"

// Field mask bits of a mode record and results of a mode change, with the
// system's values (checked where the system is called).
namespace DisplayModeFields {
inline constexpr std::uint32_t kBitsPerPel = 0x00040000;  // DM_BITSPERPEL
inline constexpr std::uint32_t kPelsWidth = 0x00080000;   // DM_PELSWIDTH
inline constexpr std::uint32_t kPelsHeight = 0x00100000;  // DM_PELSHEIGHT
inline constexpr std::uint32_t kSize = kPelsWidth | kPelsHeight;
inline constexpr std::uint32_t kSizeAndDepth = kSize | kBitsPerPel;
// Not a mask: switch with the fields the enumeration gave the record.
inline constexpr std::uint32_t kRecordFields = 0xFFFFFFFFu;
}  // namespace DisplayModeFields

namespace DisplayChangeResult {
inline constexpr std::int32_t kSuccessful = 0;  // DISP_CHANGE_SUCCESSFUL
inline constexpr std::int32_t kRestart = 1;     // DISP_CHANGE_RESTART
inline constexpr std::int32_t kFailed = -1;     // DISP_CHANGE_FAILED
inline constexpr std::int32_t kBadMode = -2;    // DISP_CHANGE_BADMODE
}  // namespace DisplayChangeResult

// The display, seen through one mode record that enumeration fills in.
class DisplayModeDevice {
 public:
  virtual ~DisplayModeDevice() = default;
  // Fills the mode record with the display's mode number index (from 0);
  // false past the last mode.
  virtual bool ReadMode(int index, DisplayModeRecord& mode) = 0;
  // Switches temporarily (not stored for later sessions) to the mode record,
  // its field mask limited to fields; returns the change result.
  virtual std::int32_t ChangeToRecord(std::uint32_t fields) = 0;
  // Puts the display's own mode back.
  virtual void RestoreMode() = 0;
  // Tells the user that the switch failed.
  virtual void ReportFailure(const std::string& text) = 0;
};

// Switches device to the mode, or restores its own mode when width, height or
// depth is 0. True when the display runs the mode (or was restored).
bool SwitchDisplayModeOn(DisplayModeDevice& device, int width, int height, int bitsPerPixel, int refreshRate);

// The failure report for a change result and the mode that was tried.
std::string DisplayModeFailureText(std::int32_t result, const DisplayModeRecord& mode);

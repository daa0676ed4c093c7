/*
 * Carries out the mode changes that SwitchDisplayModeOn decides on, through the Windows display
 * functions. ReadMode leaves the enumerated entry in record_, and ChangeToRecord applies whatever
 * that record holds, so the wanted entry has to be the last one read.
 */
#include "saver/DisplayMode.h"

#include "COMMON/DisplayModeReading.h"
#include "COMMON/EncodedText.h"
#include "saver/DisplayModeSystem.h"

static_assert(DisplayModeFields::kBitsPerPel == DM_BITSPERPEL);
static_assert(DisplayModeFields::kPelsWidth == DM_PELSWIDTH);
static_assert(DisplayModeFields::kPelsHeight == DM_PELSHEIGHT);
static_assert(DisplayChangeResult::kSuccessful == DISP_CHANGE_SUCCESSFUL);
static_assert(DisplayChangeResult::kRestart == DISP_CHANGE_RESTART);
static_assert(DisplayChangeResult::kFailed == DISP_CHANGE_FAILED);
static_assert(DisplayChangeResult::kBadMode == DISP_CHANGE_BADMODE);

bool SystemDisplay::ReadMode(int index, DisplayModeRecord& mode) {
  const std::optional<DisplayModeRecord> read = ReadDisplayMode(static_cast<DWORD>(index), &record_);
  if (!read) return false;
  mode = *read;
  return true;
}

std::int32_t SystemDisplay::ChangeToRecord(std::uint32_t fields) {
  // Narrowing the mask on a copy keeps record_ whole for the next retry.
  DEVMODEA change = record_;
  // With kSize, for example, Windows ignores the record's depth and refresh rate.
  if (fields != DisplayModeFields::kRecordFields) change.dmFields = fields;
  return ChangeDisplaySettingsA(&change, CDS_FULLSCREEN);
}

// A null mode returns the display to the settings stored in the registry.
void SystemDisplay::RestoreMode() { ChangeDisplaySettingsA(nullptr, 0); }

void SystemDisplay::ReportFailure(const std::string& text) {
  MessageBoxA(nullptr, text.c_str(), EncodedText(ENCODED_TEXT("Resolution Switching Error")), MB_OK | MB_ICONERROR);
}

bool SwitchDisplayMode(int width, int height, int bitsPerPixel, int refreshRate) {
  SystemDisplay display;
  return SwitchDisplayModeOn(display, width, height, bitsPerPixel, refreshRate);
}

// The general options page: overlays, fade, target frame rate, a display
// mode of the saver's own, the Escape-only exit and display power-down
// support. Every control writes straight into the general options; the
// check boxes and the frame-rate list are bound in GeneralPageBinding.cpp,
// the display-mode lists are the page's own.

#include <cstdio>

#include "COMMON/EncodedText.h"
#include "COMMON/FormattedText.h"
#include "config/DialogIds.h"
#include "config/DialogUtility.h"
#include "config/DisplayModeList.h"
#include "config/GeneralPageBinding.h"
#include "config/OptionBinding.h"
#include "config/SettingsPage.h"

namespace {

constexpr int kModeTextCapacity = 64;

const char* const kFrameRateTexts[] = {"10 fps", "20 fps", "30 fps", "60 fps", "100 fps", "Infinite", nullptr};

std::string FormatMode(const char* encodedFormat, int first, int second = 0) {
  return FormatEncoded(encodedFormat, first, second);
}
const char* ResolutionFormat() { return ENCODED_TEXT("%d x %d"); }
const char* DepthFormat() { return ENCODED_TEXT("%d bits"); }
const char* RefreshFormat() { return ENCODED_TEXT("%d Hz"); }

// Reads the selected entry of a list back with a scan format; false (and the
// options untouched) without a selection or when the scan fails.
bool ScanSelected(HWND page, int control, const char* encodedScan, int& first, int* second) {
  char text[kModeTextCapacity];
  if (!SelectedComboText(page, control, text, sizeof text)) return false;
  int a = 0, b = 0;
  const int wanted = second != nullptr ? 2 : 1;
  if (std::sscanf(text, EncodedText(encodedScan).Text(), &a, &b) != wanted) return false;
  first = a;
  if (second != nullptr) *second = b;
  return true;
}
const char* ResolutionScan() { return ENCODED_TEXT("%d x %d"); }
const char* NumberScan() { return ENCODED_TEXT("%d"); }

void FillResolutionList(PageContext& context, HWND page, const DisplayModeList& display) {
  GeneralOptions& o = context.options;
  SendDlgItemMessageA(page, IDC_RESOLUTION, CB_RESETCONTENT, 0, 0);
  for (const int list : {IDC_RESOLUTION, IDC_REFRESH_RATE, IDC_COLOR_DEPTH}) {
    EnableWindow(GetDlgItem(page, list), o.useDisplayMode == 1);
  }
  if ((o.useDisplayMode == 0 || o.modeWidth == 0 || o.modeHeight == 0) && display.current) {
    o.modeWidth = display.current->width;
    o.modeHeight = display.current->height;
    o.modeBitsPerPixel = display.current->bitsPerPixel;
    o.modeRefreshRate = display.current->refreshRate;
  }
  for (const DisplayModeRecord& mode : display.modes) {
    if (!IsUsableMode(mode)) continue;
    const bool selected = mode.width == o.modeWidth && mode.height == o.modeHeight;
    AddComboText(page, IDC_RESOLUTION, FormatMode(ResolutionFormat(), mode.width, mode.height).c_str(), selected,
                 false);
  }
  SelectFirstIfNone(page, IDC_RESOLUTION);
}

// The depths and rates the stored size offers; each list keeps the stored
// value selected when the size has it, else its last entry, and the
// selections are read back into the options.
void FillModeLists(PageContext& context, HWND page, const DisplayModeList& display) {
  const GeneralOptions& o = context.options;
  SendDlgItemMessageA(page, IDC_COLOR_DEPTH, CB_RESETCONTENT, 0, 0);
  SendDlgItemMessageA(page, IDC_REFRESH_RATE, CB_RESETCONTENT, 0, 0);
  for (const DisplayModeRecord& mode : display.modes) {
    if (!IsUsableMode(mode) || mode.width != o.modeWidth || mode.height != o.modeHeight) continue;
    AddComboText(page, IDC_COLOR_DEPTH, FormatMode(DepthFormat(), mode.bitsPerPixel).c_str(),
                 mode.bitsPerPixel == o.modeBitsPerPixel, false);
    AddComboText(page, IDC_REFRESH_RATE, FormatMode(RefreshFormat(), mode.refreshRate).c_str(),
                 mode.refreshRate == o.modeRefreshRate, false);
  }
  for (const int list : {IDC_COLOR_DEPTH, IDC_REFRESH_RATE}) {
    if (SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0) == CB_ERR) SelectLastEntry(page, list);
  }
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_COLOR_DEPTH, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_COLOR_DEPTH)));
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_REFRESH_RATE, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_REFRESH_RATE)));
}

// All three mode lists from one reading of the display's modes.
void FillDisplayLists(PageContext& context, HWND page) {
  const DisplayModeList display = context.dialog.readDisplayModes();
  FillResolutionList(context, page, display);
  FillModeLists(context, page, display);
}

void Fill(PageContext& context, HWND page) {
  FillCombo(page, IDC_FRAME_RATE, kFrameRateTexts, context.options.frameRateIndex);
  FillBoundControls(GeneralPageBinding(), page, &context.options);
  // Stored and written back, but it changes nothing: not shown.
  ShowWindow(GetDlgItem(page, IDC_FADE_ON_CLOSE), SW_HIDE);
  FillDisplayLists(context, page);
}

bool Command(PageContext& context, HWND window, int control, int code) {
  GeneralOptions& o = context.options;
  if (ReadBoundControl(GeneralPageBinding(), window, control, code, &o)) {
    if (control == IDC_USE_DISPLAY_MODE) FillDisplayLists(context, window);
    return true;
  }
  switch (control) {
    case IDC_RESOLUTION:
      if (code != CBN_SELCHANGE) return true;
      ScanSelected(window, IDC_RESOLUTION, ResolutionScan(), o.modeWidth, &o.modeHeight);
      FillModeLists(context, window, context.dialog.readDisplayModes());
      return true;
    case IDC_REFRESH_RATE:
      if (code == CBN_SELCHANGE) ScanSelected(window, IDC_REFRESH_RATE, NumberScan(), o.modeRefreshRate, nullptr);
      return true;
    case IDC_COLOR_DEPTH:
      if (code == CBN_SELCHANGE) ScanSelected(window, IDC_COLOR_DEPTH, NumberScan(), o.modeBitsPerPixel, nullptr);
      return true;
    default: return false;
  }
}

const PageTooltip kTooltips[] = {
    {IDC_SHOW_FRAME_RATE, [] { return ENCODED_TEXT("Shows the frames drawn per second in a corner of the screen"); }},
    {IDC_SUPPORT_POWER_DOWN,
     [] { return ENCODED_TEXT("Stops drawing while the display is powered down, to save energy"); }},
    {IDC_USE_DISPLAY_MODE,
     [] { return ENCODED_TEXT("Switches the display to the mode chosen below while the saver runs"); }},
    {IDC_RESOLUTION, [] { return ENCODED_TEXT("The width and height of the saver's display mode, in pixels"); }},
    {IDC_REFRESH_RATE, [] { return ENCODED_TEXT("How often the display redraws in the saver's mode"); }},
    {IDC_COLOR_DEPTH, [] { return ENCODED_TEXT("The colour depth of the saver's display mode"); }},
    {IDC_SHOW_DATE_TIME, [] { return ENCODED_TEXT("Shows the date and the time over the rain"); }},
    {IDC_FADE_ON_OPEN, [] { return ENCODED_TEXT("Fades the saver in from the desktop when it starts"); }},
    {IDC_FADE_ON_CLOSE, [] { return ENCODED_TEXT("Fades the saver out when it ends"); }},
    {IDC_ESCAPE_ONLY,
     [] { return ENCODED_TEXT("Only the Escape key ends the saver; the mouse and other keys do not"); }},
    {IDC_FRAME_RATE, [] { return ENCODED_TEXT("How many pictures per second the saver draws at most"); }},
};

}  // namespace

const SettingsPage& GeneralPage() {
  static const SettingsPage kPage = {[] { return ENCODED_TEXT("General"); }, IDD_GENERAL_PAGE, kTooltips, Fill,
                                     Command};
  return kPage;
}

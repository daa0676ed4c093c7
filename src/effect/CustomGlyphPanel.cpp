/*
 * Keeps the custom set's controls in step with the options and draws its preview. Update sets
 * visibility, enabling and names at once, then starts a timer; OnTimer builds the art, keeps the
 * rendered picture in preview_, writes the note and invalidates the preview control; OnDrawItem
 * paints from preview_ without building anything. The page has to pass its command, timer and draw
 * messages on, and each handler returns false for those that are not the panel's.
 */
#include "effect/CustomGlyphPanel.h"

#include <optional>
#include <string>
#include <vector>

#include "COMMON/Utf16Text.h"
#include "config/DialogIds.h"
#include "effect/CharacterSets.h"
#include "effect/CustomArt.h"
#include "effect/CustomArtNote.h"
#include "effect/CustomGlyphChoosers.h"
#include "effect/CustomGlyphPreview.h"

namespace {

constexpr UINT_PTR kPreviewTimer = 0xC9;
// Long enough to let a typed word finish, short enough to seem immediate.
constexpr UINT kPreviewDelayMs = 150;

// The hint is left out because it shows exactly when these are hidden. A new control of the group
// belongs here, and also in one of the two lists below if it serves only one source.
constexpr int kCustomControls[] = {IDC_CUSTOM_SOURCE,       IDC_CUSTOM_CHARACTERS_LABEL, IDC_CUSTOM_CHARACTERS,
                                   IDC_CUSTOM_FONT,         IDC_CUSTOM_FONT_NAME,        IDC_CUSTOM_PICTURE,
                                   IDC_CUSTOM_PICTURE_NAME, IDC_CUSTOM_PREVIEW,          IDC_CUSTOM_NOTE};
constexpr int kCharacterControls[] = {IDC_CUSTOM_CHARACTERS_LABEL, IDC_CUSTOM_CHARACTERS, IDC_CUSTOM_FONT,
                                      IDC_CUSTOM_FONT_NAME};
constexpr int kPictureControls[] = {IDC_CUSTOM_PICTURE, IDC_CUSTOM_PICTURE_NAME};

void ShowItem(HWND page, int control, bool shown) {
  // SW_SHOWNA shows the control without activating it. A control the page does not have is
  // skipped.
  if (const HWND item = GetDlgItem(page, control)) ShowWindow(item, shown ? SW_SHOWNA : SW_HIDE);
}

template <std::size_t Count>
void EnableItems(HWND page, const int (&controls)[Count], bool enabled) {
  for (const int control : controls) {
    if (const HWND item = GetDlgItem(page, control)) EnableWindow(item, enabled ? TRUE : FALSE);
  }
}

void SetItemText(HWND page, int control, const std::wstring& text) { SetDlgItemTextW(page, control, text.c_str()); }

}  // namespace

void CustomGlyphPanel::Update(HWND page, const EffectOptions& options) const {
  const bool custom = options.characterSet == CharsetCustom;
  ShowItem(page, IDC_CUSTOM_HINT, !custom);
  for (const int control : kCustomControls) ShowItem(page, control, custom);
  const bool fromPicture = options.customSource == CustomFromPicture;
  // Both sources' controls stay visible; those of the source not in use are only greyed.
  EnableItems(page, kCharacterControls, !fromPicture);
  EnableItems(page, kPictureControls, fromPicture);
  SetItemText(page, IDC_CUSTOM_FONT_NAME, CustomFontLabel(options));
  SetItemText(page, IDC_CUSTOM_PICTURE_NAME, CustomPictureLabel(options));
  // Setting a timer again under the same window and number restarts its wait, so a run of quick
  // changes leads to one rebuild, 150 ms after the last.
  if (custom) SetTimer(page, kPreviewTimer, kPreviewDelayMs, nullptr);
}

bool CustomGlyphPanel::OnCommand(HWND page, int control, EffectOptions& options) const {
  if (control == IDC_CUSTOM_FONT) {
    if (ChooseCustomFont(page, options)) Update(page, options);
    // A cancelled dialog still counts as handled; only the refresh is skipped.
    return true;
  }
  if (control == IDC_CUSTOM_PICTURE) {
    if (ChooseCustomPicture(page, options)) Update(page, options);
    return true;
  }
  return false;
}

bool CustomGlyphPanel::OnTimer(HWND page, UINT_PTR timer, const EffectOptions& options,
                               const CustomGlyphSource& source) {
  if (timer != kPreviewTimer) return false;
  // Windows timers repeat until killed. Without this the art would be rebuilt every 150 ms.
  KillTimer(page, kPreviewTimer);
  const CustomGlyphArt art = BuildCustomArt(options, source);
  const HWND preview = GetDlgItem(page, IDC_CUSTOM_PREVIEW);
  RECT area{};
  if (preview != nullptr && GetClientRect(preview, &area)) {
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    preview_ = CustomGlyphPreview(art, options.baseColor, options.backgroundColor, area.right, area.bottom);
    // No background erase is asked for, as OnDrawItem fills the whole item itself; erasing first
    // would only add flicker.
    InvalidateRect(preview, nullptr, FALSE);
  }
  SetItemText(page, IDC_CUSTOM_NOTE, Utf16OfUtf8(CustomArtNote(art, options)).value_or(std::wstring()));
  return true;
}

bool CustomGlyphPanel::OnDrawItem(const DRAWITEMSTRUCT& item) const {
  if (item.CtlID != IDC_CUSTOM_PREVIEW) return false;
  const RECT& area = item.rcItem;
  FillRect(item.hDC, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // Until the first timer has run there is no picture, and the item stays plain black.
  if (preview_.width <= 0 || preview_.height <= 0) return true;
  // 32-bit rows top-down, blue first, as a DIB holds them.
  std::vector<std::uint8_t> bgrx(static_cast<std::size_t>(preview_.width) * static_cast<std::size_t>(preview_.height) *
                                 4);
  // The picture has three bytes to a pixel and the DIB four, with red and blue swapped. Pixel 2
  // reads bytes 6 to 8 and writes bytes 8 to 10; byte 11 stays 0 and is not used by BI_RGB.
  for (std::size_t pixel = 0; pixel * 3 < preview_.pixels.size(); ++pixel) {
    bgrx[pixel * 4] = preview_.pixels[pixel * 3 + 2];
    bgrx[pixel * 4 + 1] = preview_.pixels[pixel * 3 + 1];
    bgrx[pixel * 4 + 2] = preview_.pixels[pixel * 3];
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = preview_.width;
  // A negative height marks the rows as top-down; a positive one would show the picture upside
  // down.
  info.bmiHeader.biHeight = -preview_.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Copied pixel for pixel, not stretched to the item.
  SetDIBitsToDevice(item.hDC, area.left, area.top, static_cast<DWORD>(preview_.width),
                    static_cast<DWORD>(preview_.height), 0, 0, 0, static_cast<UINT>(preview_.height), bgrx.data(),
                    &info, DIB_RGB_COLORS);
  return true;
}

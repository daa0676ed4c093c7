/*
 * Wraps the Win32 calls that the settings pages repeat, mostly addressing a control by its parent
 * window and id. The functions keep no state of their own: selections and check marks live in the
 * controls, and a chosen colour goes back through the caller's variable. For a colour swatch,
 * painting, hover cursor and click test all use the control's client rectangle, so the coloured
 * area is also the one that reacts to the mouse.
 */
#include "config/DialogUtility.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cstdarg>
#include <cstdio>

#include "COMMON/EncodedText.h"
#include "COMMON/FormattedText.h"
#include "COMMON/SystemLibrary.h"

namespace {

constexpr DWORD kTabPageBackground = 6;  // ETDT_ENABLETAB: the themed tab body behind the page
constexpr int kCustomColors = 16;

LRESULT SendItem(HWND window, int control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendDlgItemMessageA(window, control, message, wParam, lParam);
}

}  // namespace

void InitDialogControls() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  // Tabs, track bars, tooltips and the progress bar among the Windows 95
  // classes; combo boxes among the standard ones.
  controls.dwICC = ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
}

void SetCheck(HWND window, int control, int number) {
  CheckDlgButton(window, control, number != 0 ? BST_CHECKED : BST_UNCHECKED);
}

// A check box in the third, indeterminate state counts as not checked.
bool IsChecked(HWND window, int control) { return IsDlgButtonChecked(window, control) == BST_CHECKED; }

// The box is emptied before the list is tested, so a null list leaves it empty. An index outside
// the list clears the selection and yields CB_ERR.
LRESULT FillCombo(HWND window, int control, const char* const* texts, int index) {
  SendItem(window, control, CB_RESETCONTENT);
  if (texts == nullptr) return -1;
  for (; *texts != nullptr; ++texts) SendItem(window, control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(*texts));
  return SendItem(window, control, CB_SETCURSEL, static_cast<WPARAM>(index));
}

LRESULT AddComboText(HWND window, int control, const char* text, bool select, bool allowDuplicates) {
  // A refused duplicate is not selected either; the selection stays as it was.
  if (!allowDuplicates &&
      SendItem(window, control, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)) != CB_ERR) {
    return -1;
  }
  // The returned index is where the entry really landed, which in a sorted box need not be the
  // end.
  const LRESULT index = SendItem(window, control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  if (select && index >= 0) SendItem(window, control, CB_SETCURSEL, static_cast<WPARAM>(index));
  return index;
}

LRESULT SelectFirstIfNone(HWND window, int control) {
  const LRESULT previous = SendItem(window, control, CB_GETCURSEL);
  if (previous == CB_ERR) SendItem(window, control, CB_SETCURSEL, 0);
  return previous;
}

void SelectLastEntry(HWND window, int control) {
  const LRESULT count = SendItem(window, control, CB_GETCOUNT);
  // With three entries this selects index 2. In an empty box index 0 is out of range, so nothing
  // is selected.
  SendItem(window, control, CB_SETCURSEL, static_cast<WPARAM>(count > 0 ? count - 1 : 0));
}

bool SelectedComboText(HWND window, int control, char* text, int capacity) {
  const LRESULT selected = SendItem(window, control, CB_GETCURSEL);
  if (selected == CB_ERR) return false;
  const LRESULT length = SendItem(window, control, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected));
  // The length leaves out the terminator, so equality is already too long: 64 bytes take at most
  // 63 characters.
  if (length == CB_ERR || length >= capacity) return false;
  return SendItem(window, control, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text)) !=
         CB_ERR;
}

bool CursorInControl(HWND control) {
  POINT cursor{};
  RECT client{};
  if (!GetCursorPos(&cursor) || !ScreenToClient(control, &cursor) || !GetClientRect(control, &client)) return false;
  // The right and bottom edges lie outside: a control 30 pixels wide takes x from 0 to 29.
  return PtInRect(&client, cursor) != FALSE;
}

bool HoverHandCursor(HWND control) {
  if (control == nullptr || !IsWindowVisible(control) || !CursorInControl(control)) return false;
  const HCURSOR hand = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649));  // IDC_HAND
  if (GetCursor() != hand) SetCursor(hand);
  return true;
}

bool ClickThrough(HWND window, int control) {
  const HWND item = GetDlgItem(window, control);
  if (item == nullptr || !IsWindowVisible(item) || !CursorInControl(item)) return false;
  // Sent, not posted: the window has handled the command by the time this returns.
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(control, 0), 0);
  return true;
}

void PaintSwatch(HWND window, HDC dc, int control, COLORREF color) {
  const HWND item = GetDlgItem(window, control);
  RECT area{};
  if (item == nullptr || dc == nullptr || !GetClientRect(item, &area)) return;
  // Maps the rectangle as two corner points: a 30 x 20 area at (100, 40) goes from (0, 0, 30, 20)
  // to (100, 40, 130, 60).
  MapWindowPoints(item, window, reinterpret_cast<POINT*>(&area), 2);
  const HBRUSH brush = CreateSolidBrush(color);
  if (brush == nullptr) return;
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

void PickColor(HWND window, COLORREF& color) {
  COLORREF custom[kCustomColors] = {};  // all black at every call
  CHOOSECOLORA choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = window;
  choice.rgbResult = color;
  choice.lpCustColors = custom;
  choice.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
  if (ChooseColorA(&choice)) color = choice.rgbResult;
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

void SetItemTextF(HWND window, int control, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = FormatTextList(format, arguments);
  va_end(arguments);
  SetDlgItemTextA(window, control, text.c_str());
}

void EnableThemeTexture(HWND window) {
  using EnableThemeDialogTextureRoutine = HRESULT(WINAPI*)(HWND, DWORD);
  // Looked up at run time, so the program does not depend on the library being there. The object
  // stays in scope past the call through the pointer found in it.
  const SystemLibrary theme(EncodedText(ENCODED_TEXT("uxtheme.dll")));
  const auto enable =
      theme.Find<EnableThemeDialogTextureRoutine>(EncodedText(ENCODED_TEXT("EnableThemeDialogTexture")));
  if (enable) enable(window, kTabPageBackground);
}

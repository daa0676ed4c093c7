/*
 * Gives each dialog control a tooltip window of its own and stores that window's handle in the
 * control's user data. Attaching has to come first; the lookup then yields the handle that the two
 * timing functions take. One of these drops the delays to zero, the other brings back the
 * double-click timing and the long display time.
 */
#include "config/ControlTooltip.h"

#include <commctrl.h>

#include "COMMON/EncodedText.h"

namespace {

constexpr int kMaxTipWidth = 300;        // pixels
constexpr LPARAM kPopDownDelay = 30000;  // ms: long texts stay readable

}  // namespace

bool AttachTooltip(HWND window, int control, const char* text) {
  const HWND item = GetDlgItem(window, control);
  if (item == nullptr) return false;
  const HWND tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, EncodedText(ENCODED_TEXT("Tooltip")),
                                       WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, item, nullptr,
                                       reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)), nullptr);
  if (tooltip == nullptr) return false;
  SetWindowPos(tooltip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Setting a maximum width also turns on line wrapping; without it a long text would stay on one
  // line.
  SendMessageA(tooltip, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
  SendMessageA(tooltip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kPopDownDelay);

  TOOLINFOA tool{};
  // The size without the newest fields, so that common controls 5 and 6 accept it alike.
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  // The tooltip subclasses the control to see its mouse messages, so the dialog has to relay none.
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = item;
  tool.uId = static_cast<UINT_PTR>(control);
  GetClientRect(item, &tool.rect);
  tool.lpszText = const_cast<char*>(text);
  SendMessageA(tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  SetWindowLongPtrA(item, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(tooltip));
  return true;
}

void AttachPageTooltips(HWND page, std::span<const PageTooltip> tooltips) {
  // The decoded temporary lives until the call returns; the tooltip control keeps its own copy of
  // the text.
  for (const PageTooltip& tip : tooltips) AttachTooltip(page, tip.control, EncodedText(tip.text()).Text());
}

HWND ControlTooltip(HWND control) {
  if (control == nullptr) return nullptr;
  const HWND tooltip = reinterpret_cast<HWND>(GetWindowLongPtrA(control, GWLP_USERDATA));
  return tooltip != nullptr && IsWindow(tooltip) ? tooltip : nullptr;
}

void ShowTooltipAtOnce(HWND tooltip) {
  SendMessageA(tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
  SendMessageA(tooltip, TTM_SETDELAYTIME, TTDT_RESHOW, 0);
  SendMessageA(tooltip, TTM_ACTIVATE, TRUE, 0);
}

void RestoreTooltipTiming(HWND tooltip) {
  // The automatic delays follow from the double-click time; asking for them
  // with -1 is not understood by every tooltip implementation.
  SendMessageA(tooltip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(GetDoubleClickTime()));
  // The automatic timing also resets the display time, to ten times the value given: 500 ms would
  // make it 5000. So this has to come last.
  SendMessageA(tooltip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kPopDownDelay);
}

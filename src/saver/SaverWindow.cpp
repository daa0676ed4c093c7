/*
 * Creates the saver window from a layout and shows the run's warnings, whose decoded texts live
 * until the message box closes.
 */
#include "saver/SaverWindow.h"

#include "COMMON/EncodedText.h"
#include "saver/ProcessState.h"

HWND CreateSaverWindow(const SaverWindowLayout& layout) {
  // Windows takes a size, not a far corner: left -1920 and right 1920 give width 3840.
  return CreateWindowExA(layout.exStyle, layout.className, layout.title, layout.style, layout.rect.left,
                         layout.rect.top, layout.rect.right - layout.rect.left, layout.rect.bottom - layout.rect.top,
                         layout.parent, nullptr, g_process.instance, nullptr);
}

void ShowRunWarning(HWND owner, const char* encodedText, const char* encodedCaption) {
  MessageBoxA(owner, EncodedText(encodedText), EncodedText(encodedCaption), MB_OK | MB_ICONWARNING);
}

#include "saver/SaverWindow.h"

#include "COMMON/EncodedText.h"
#include "app/ProcessState.h"

HWND CreateSaverWindow(const SaverWindowSpec& spec) {
  return CreateWindowExA(spec.exStyle, spec.className, spec.title, spec.style, spec.rect.left, spec.rect.top,
                         spec.rect.right - spec.rect.left, spec.rect.bottom - spec.rect.top, spec.parent, nullptr,
                         g_process.instance, nullptr);
}

void ShowRunWarning(HWND owner, const char* encodedText, const char* encodedCaption) {
  MessageBoxA(owner, EncodedText(encodedText), EncodedText(encodedCaption), MB_OK | MB_ICONWARNING);
}

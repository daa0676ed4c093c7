/*
 * Creates a popup window of a class registered on demand and holds its device context until
 * destruction; a failed creation leaves both handles null.
 */
#include "support/win/TestWindow.h"

namespace {

constexpr char kClassName[] = "DrizzletTestWindow";

void RegisterTestClass() {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kClassName;
  RegisterClassA(&windowClass);  // fails harmlessly when already registered
}

}  // namespace

TestWindow::TestWindow(const char* title, int width, int height, bool visible) {
  RegisterTestClass();
  // A plain WS_POPUP has no frame, so width and height are also the client size.
  window_ = CreateWindowExA(0, kClassName, title, WS_POPUP | (visible ? WS_VISIBLE : 0), 0, 0, width, height, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
  dc_ = window_ ? GetDC(window_) : nullptr;
}

TestWindow::~TestWindow() {
  // The context goes first, while its window still exists.
  if (dc_) ReleaseDC(window_, dc_);
  if (window_) DestroyWindow(window_);
}

#pragma once
// A popup window of the test program's own class, with a device context of its
// own for its whole life (CS_OWNDC, as the saver's windows have), destroyed
// with the object. Tests that draw or set pixel formats build on it.

#include <windows.h>

class TestWindow {
 public:
  TestWindow(const char* title, int width, int height, bool visible);
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
  ~TestWindow();

  HWND Window() const { return window_; }
  HDC Dc() const { return dc_; }

 private:
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

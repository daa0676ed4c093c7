#pragma once
// The saver window of both run modes: a child filling the preview parent's
// client area, or a topmost pop-up covering every monitor (layered while it
// fades in).

#include <windows.h>

inline constexpr int kSaverTextCapacity = 256;

struct SaverWindowLayout {
  char className[kSaverTextCapacity] = {};
  char title[kSaverTextCapacity] = {};
  HWND parent = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};  // in the parent's client coordinates, or the screen's
};

// Window styles of the two kinds.
inline constexpr DWORD kPreviewStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
inline constexpr DWORD kFullScreenStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
inline constexpr DWORD kFullScreenExStyle = WS_EX_TOPMOST;

// Creates the window the layout describes; null on failure.
HWND CreateSaverWindow(const SaverWindowLayout& layout);

// A warning message box for a failure that ends the run.
void ShowRunWarning(HWND owner, const char* encodedText, const char* encodedCaption);

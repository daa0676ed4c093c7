#pragma once
// The window class of the saver window: own DC, redrawn whole on any size
// change, black background, no cursor (the full-screen run hides it anyway),
// the program icon. Its procedure forwards every message to the main object.
// The class stays registered while the object lives.

#include <windows.h>

// Resource id of the program icon.
inline constexpr WORD kSaverIconId = 100;

// The class window procedure: the main object's WindowProc, or the default
// processing while there is no main object.
LRESULT CALLBACK SaverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class SaverWindowClass {
 public:
  SaverWindowClass(HINSTANCE instance, const char* name);
  ~SaverWindowClass();
  SaverWindowClass(const SaverWindowClass&) = delete;
  SaverWindowClass& operator=(const SaverWindowClass&) = delete;

  bool IsRegistered() const { return atom_ != 0; }

 private:
  HINSTANCE instance_;
  ATOM atom_;
};

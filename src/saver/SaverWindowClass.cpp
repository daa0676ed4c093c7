/*
 * Registers the saver window's class for the lifetime of an object and routes the messages of its
 * windows to the main object.
 */
#include "saver/SaverWindowClass.h"

#include "saver/ProcessState.h"
#include "saver/SaverHost.h"

LRESULT CALLBACK SaverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (g_process.mainObject == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  return g_process.mainObject->WindowProc(window, message, wParam, lParam);
}

SaverWindowClass::SaverWindowClass(HINSTANCE instance, const char* name) : instance_(instance), atom_(0) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
  windowClass.lpfnWndProc = SaverWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kSaverIconId));
  windowClass.hCursor = nullptr;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszMenuName = nullptr;
  windowClass.lpszClassName = name;
  atom_ = RegisterClassA(&windowClass);
}

SaverWindowClass::~SaverWindowClass() {
  // The atom, widened to pointer size, replaces the class name here. Unregistering fails while a
  // window of the class exists, so this object must be destroyed after its windows.
  if (atom_) UnregisterClassA(reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(atom_)), instance_);
}

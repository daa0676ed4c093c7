#pragma once
// Owners of GDI objects: a memory DC (deleted with DeleteDC), a font
// (DeleteObject), and a font selected into a DC for as long as the owner
// lives, so that it is out of the DC again before either is deleted.

#include <windows.h>

#include "COMMON/UniqueHandle.h"

struct MemoryDCKind {
  using Handle = HDC;
  static bool IsNone(HDC dc) { return dc == nullptr; }
  static void Release(HDC dc) { DeleteDC(dc); }
};
using MemoryDC = UniqueHandle<MemoryDCKind>;

struct FontKind {
  using Handle = HFONT;
  static bool IsNone(HFONT font) { return font == nullptr; }
  static void Release(HFONT font) { DeleteObject(font); }
};
using OwnedFont = UniqueHandle<FontKind>;

class SelectedFont {
 public:
  SelectedFont(HDC dc, HFONT font) : dc_(dc), old_(SelectObject(dc, font)) {}
  ~SelectedFont() {
    if (Holds()) SelectObject(dc_, old_);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;
  bool Holds() const { return old_ != nullptr && old_ != HGDI_ERROR; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

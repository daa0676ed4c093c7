#pragma once
// GDI handles with one owner: a font or bitmap deleted with DeleteObject, a
// memory device context with DeleteDC, and an object selected into a device
// context for as long as its selection lives (the context's earlier object
// goes back in before either is freed).

#include <windows.h>

#include <utility>

#include "COMMON/UniqueHandle.h"

template <typename Object>
struct GdiObjectKind {
  using Handle = Object;
  static bool IsNone(Object object) { return object == nullptr; }
  static void Release(Object object) { DeleteObject(object); }
};

struct MemoryDCKind {
  using Handle = HDC;
  static bool IsNone(HDC dc) { return dc == nullptr; }
  static void Release(HDC dc) { DeleteDC(dc); }
};

using OwnedFont = UniqueHandle<GdiObjectKind<HFONT>>;
using OwnedBitmap = UniqueHandle<GdiObjectKind<HBITMAP>>;
using OwnedMemoryDC = UniqueHandle<MemoryDCKind>;

// Declare it after the owners of the context and the object, so that it
// ends first.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
  ~SelectedObject() {
    if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

  bool Selected() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

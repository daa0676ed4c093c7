#pragma once
// A kernel object handle (process, thread, snapshot, event) with one owner:
// closed when the object goes. Null and INVALID_HANDLE_VALUE both mean none.

#include <windows.h>

#include "COMMON/UniqueHandle.h"

struct KernelHandleKind {
  using Handle = HANDLE;
  static bool IsNone(HANDLE handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; }
  static void Release(HANDLE handle) { CloseHandle(handle); }
};

using OwnedHandle = UniqueHandle<KernelHandleKind>;

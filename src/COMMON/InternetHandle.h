#pragma once
// One WinINet handle with one owner: closed when the object goes.

#include <windows.h>
#include <wininet.h>

#include "COMMON/UniqueHandle.h"

struct InternetHandleKind {
  using Handle = HINTERNET;
  static bool IsNone(HINTERNET handle) { return handle == nullptr; }
  static void Release(HINTERNET handle) { InternetCloseHandle(handle); }
};

using InternetHandle = UniqueHandle<InternetHandleKind>;

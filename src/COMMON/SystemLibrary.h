#pragma once
// A system library loaded by name, freed when the object goes or is freed.
// Routines that not every Windows version has are looked up through it.

#include <windows.h>

#include "COMMON/UniqueHandle.h"

struct LibraryHandleKind {
  using Handle = HMODULE;
  static bool IsNone(HMODULE module) { return module == nullptr; }
  static void Release(HMODULE module) { FreeLibrary(module); }
};

class SystemLibrary {
 public:
  SystemLibrary() = default;
  explicit SystemLibrary(const char* name) : module_(LoadLibraryA(name)) {}

  bool IsLoaded() const { return module_.IsValid(); }
  HMODULE Module() const { return module_.Get(); }
  void Free() { module_.Close(); }

  // The routine of that name as the given function-pointer type, or null.
  template <typename Function>
  Function Find(const char* name) const {
    if (!module_) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_.Get(), name)));
  }

 private:
  UniqueHandle<LibraryHandleKind> module_;
};

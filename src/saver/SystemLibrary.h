#pragma once
// A system library loaded by name for one use and freed when the object goes.
// Routines that not every Windows version has are looked up through it.

#include <windows.h>

class SystemLibrary {
 public:
  explicit SystemLibrary(const char* name) : module_(LoadLibraryA(name)) {}
  ~SystemLibrary() {
    if (module_) FreeLibrary(module_);
  }
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  bool IsLoaded() const { return module_ != nullptr; }
  HMODULE Module() const { return module_; }

  // The routine of that name as the given function-pointer type, or null.
  template <typename Function>
  Function Find(const char* name) const {
    if (!module_) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

 private:
  HMODULE module_;
};

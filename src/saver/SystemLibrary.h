#pragma once
// A system library loaded by name, freed when the object goes or is freed.
// Routines that not every Windows version has are looked up through it.

#include <windows.h>

#include <utility>

class SystemLibrary {
 public:
  SystemLibrary() = default;
  explicit SystemLibrary(const char* name) : module_(LoadLibraryA(name)) {}
  ~SystemLibrary() { Free(); }
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;
  SystemLibrary(SystemLibrary&& other) noexcept : module_(std::exchange(other.module_, nullptr)) {}
  SystemLibrary& operator=(SystemLibrary&& other) noexcept {
    if (this != &other) {
      Free();
      module_ = std::exchange(other.module_, nullptr);
    }
    return *this;
  }

  bool IsLoaded() const { return module_ != nullptr; }
  HMODULE Module() const { return module_; }

  void Free() {
    if (module_) FreeLibrary(std::exchange(module_, nullptr));
  }

  // The routine of that name as the given function-pointer type, or null.
  template <typename Function>
  Function Find(const char* name) const {
    if (!module_) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

 private:
  HMODULE module_ = nullptr;
};

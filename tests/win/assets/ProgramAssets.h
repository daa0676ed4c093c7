#pragma once
// The real screen saver loaded as data, so tests reach its embedded
// resources exactly as the program does through its own module handle.

#include <windows.h>

class ProgramAssets {
 public:
  ProgramAssets() : module_(LoadLibraryExA(DRZ_SAVER_MODULE, nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
  ProgramAssets(const ProgramAssets&) = delete;
  ProgramAssets& operator=(const ProgramAssets&) = delete;
  ~ProgramAssets() {
    if (module_) {
      FreeLibrary(module_);
    }
  }
  HMODULE Module() const { return module_; }

 private:
  HMODULE module_;
};

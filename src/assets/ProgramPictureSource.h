#pragma once
// Picture bytes for the texture import as the program finds them: a file on
// disk by its path, else the module's "RT_RCDATA" resource of that name.

#include <windows.h>

#include "assets/ImageTextureImport.h"

class ProgramPictureSource final : public PictureSource {
 public:
  explicit ProgramPictureSource(HMODULE module) : module_(module) {}

  bool ReadFile(const char* path, std::vector<std::uint8_t>& bytes) const override;
  bool ReadResource(const char* name, std::vector<std::uint8_t>& bytes) const override;

 private:
  HMODULE module_;  // whose resources stand in for missing files
};

#pragma once
// The art of a Windows program: its "RT_RCDATA" resources (or those of a
// module loaded as data) as the embedded containers and as stand-ins for
// missing picture files, and files on disk by path.

#include <windows.h>

#include "assets/AssetSource.h"

class ModuleAssetSource final : public AssetSource {
 public:
  explicit ModuleAssetSource(HMODULE module) : module_(module) {}

  bool FindContainer(const char* name, const std::uint8_t*& bytes, std::uint32_t& size) const override;
  HRESULT LoadContainerFile(SerializableObject* object, const char* path) const override;
  bool ReadFile(const char* path, std::vector<std::uint8_t>& bytes) const override;
  bool ReadResource(const char* name, std::vector<std::uint8_t>& bytes) const override;

 private:
  HMODULE module_;  // whose resources are the embedded containers
};

// The source of the program's own module (one instance per process).
const AssetSource& ProgramAssetSource();

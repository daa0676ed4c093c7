#pragma once
// The art of a program that has no resources of its own: the container bytes
// linked into it as a table of named entries, and the files of the file
// system for textures given by path.

#include <cstdint>
#include <span>

#include "assets/AssetSource.h"

// One embedded container: its resource name (upper case, as on Windows) and
// its bytes, which live as long as the program.
struct LinkedAsset {
  const char* name;
  const std::uint8_t* bytes;
  std::uint32_t size;
};

class LinkedAssetSource final : public AssetSource {
 public:
  // The table must outlive the source; names match byte for byte.
  explicit LinkedAssetSource(std::span<const LinkedAsset> assets) : assets_(assets) {}

  bool FindContainer(const char* name, const std::uint8_t*& bytes, std::uint32_t& size) const override;
  HRESULT LoadContainerFile(SerializableObject* object, const char* path) const override;
  bool ReadFile(const char* path, std::vector<std::uint8_t>& bytes) const override;
  bool ReadResource(const char* name, std::vector<std::uint8_t>& bytes) const override;

 private:
  std::span<const LinkedAsset> assets_;
};

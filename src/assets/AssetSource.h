#pragma once
// Where the program finds its art: the embedded containers by name (the
// program's own resources on Windows, container bytes linked into the program
// elsewhere), and, for textures given by path, picture files and ".tex"
// container files on disk. The texture cache and the effect load through this
// one interface, so loading is the same code on every platform.

#include <cstdint>

#include "COMMON/PortableTypes.h"
#include "assets/ImageTextureImport.h"
#include "assets/SerializableObject.h"

class AssetSource : public PictureSource {
 public:
  // The embedded container of that name; its bytes live as long as the
  // source. False when there is none.
  virtual bool FindContainer(const char* name, const std::uint8_t*& bytes, std::uint32_t& size) const = 0;
  // Reads the ".tex" container file at path into object. E_FAIL when it
  // cannot be opened or read, E_OUTOFMEMORY; otherwise the decoding result.
  virtual HRESULT LoadContainerFile(SerializableObject* object, const char* path) const = 0;
};

// Decodes the embedded container of that name into object. E_FAIL when the
// source has none; otherwise the decoding result.
HRESULT LoadEmbeddedAsset(const AssetSource& source, SerializableObject* object, const char* name);

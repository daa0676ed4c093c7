/*
 * Finds an embedded container by name and hands its bytes to the decoder without copying them
 * first.
 */
#include "assets/AssetSource.h"

#include "assets/ResourceContainer.h"

HRESULT LoadEmbeddedAsset(const AssetSource& source, SerializableObject* object, const char* name) {
  const std::uint8_t* bytes = nullptr;
  std::uint32_t size = 0;
  if (!name || !source.FindContainer(name, bytes, size)) return E_FAIL;
  return DecodeContainer(object, bytes, size);
}

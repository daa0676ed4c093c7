/*
 * Finds a linked asset by its exact name in the build's table; an unknown name leaves both outputs
 * untouched.
 */
#include "xhack/EmbeddedAssets.h"

#include <cstring>

#include "xhack/EmbeddedAssetTable.h"

bool FindEmbeddedAsset(const char* name, const std::uint8_t*& bytes, std::uint32_t& size) {
  for (const EmbeddedAsset& asset : EmbeddedAssetTable()) {
    if (std::strcmp(asset.name, name) == 0) {
      bytes = asset.begin;
      size = static_cast<std::uint32_t>(asset.end - asset.begin);
      return true;
    }
  }
  return false;
}

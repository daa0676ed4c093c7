/*
 * Looks textures up by name in a list and loads those it lacks. GetTexture runs FindOrLoad, which
 * scans the list and hands a miss to LoadNew; only a texture that has been loaded and named joins
 * the list. Attaching and detaching go through GetTexture and ReleaseTexture with the name the
 * mesh holds, and change the mesh's reference only once that call has not failed.
 */
#include "assets/TextureCache.h"

#include <new>
#include <string>

#include "COMMON/ResultOf.h"
#include "assets/ImageTextureImport.h"
#include "assets/TextureBinding.h"

namespace {

constexpr std::uint32_t kMeshTextureSlot = 0;

}  // namespace

TextureCache::TextureCache(const AssetSource& source) : source_(source) {}

HRESULT TextureCache::GetTexture(const char* name, Texture** texture) {
  if (!name || !texture) {
    return E_POINTER;
  }
  *texture = nullptr;
  return ResultOf([&] { return FindOrLoad(name, texture); });
}

HRESULT TextureCache::FindOrLoad(const char* name, Texture** texture) {
  for (const std::unique_ptr<Texture>& cached : textures_) {
    if (cached->Name() == name) {
      *texture = cached.get();
      return S_FALSE;
    }
  }
  std::unique_ptr<Texture> loaded;
  const HRESULT result = LoadNew(name, loaded);
  if (FAILED(result)) {
    return result;
  }
  // The list holds owning pointers, so growing it moves those and not the textures: pointers
  // handed out earlier stay valid.
  textures_.push_back(std::move(loaded));
  *texture = textures_.back().get();
  return S_OK;
}

HRESULT TextureCache::LoadNew(const char* name, std::unique_ptr<Texture>& texture) {
  texture.reset(new (std::nothrow) Texture);
  if (!texture) {
    return E_OUTOFMEMORY;
  }
  HRESULT result = LoadEmbeddedAsset(source_, texture.get(), name);
  // Each source is tried only after the one before it failed, filling the same object; result ends
  // up with the last failure.
  if (FAILED(result)) {
    result = ImportImageTexture(texture.get(), name, true, source_);
  }
  if (FAILED(result)) {
    result = source_.LoadContainerFile(texture.get(), name);
  }
  if (FAILED(result)) {
    texture.reset();
    return result;
  }
  // Named after the request, not after the name its record carries, so the
  // next lookup of this name finds it whatever source filled it.
  const HRESULT named = texture->SetName(name);
  if (FAILED(named)) {
    texture.reset();
    return named;
  }
  return S_OK;
}

HRESULT TextureCache::ReleaseTexture(const char* name) {
  if (!name) {
    return E_POINTER;
  }
  return ResultOf([&] {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
      if ((*it)->Name() == name) {
        // The GL name is stored in the texture, so the GL texture has to go before erase frees the
        // object.
        DeleteGLTexture(it->get());
        textures_.erase(it);
        return S_OK;
      }
    }
    return S_FALSE;
  });
}

HRESULT TextureCache::AttachMeshTexture(Mesh* mesh) {
  if (!mesh) {
    return E_POINTER;
  }
  return ResultOf([&] {
    const std::string name = mesh->TextureName(kMeshTextureSlot);
    if (mesh->TextureRef(kMeshTextureSlot) || name.empty()) {
      return S_FALSE;
    }
    Texture* texture = nullptr;
    // S_FALSE, meaning already cached, passes as success here, so meshes naming the same texture
    // share one object.
    const HRESULT result = GetTexture(name.c_str(), &texture);
    if (FAILED(result)) {
      return result;
    }
    mesh->SetTextureRef(texture, kMeshTextureSlot);
    return S_OK;
  });
}

HRESULT TextureCache::DetachMeshTexture(Mesh* mesh) {
  if (!mesh) {
    return E_POINTER;
  }
  return ResultOf([&] {
    const std::string name = mesh->TextureName(kMeshTextureSlot);
    if (!mesh->TextureRef(kMeshTextureSlot) || name.empty()) {
      return S_FALSE;
    }
    // A name that is not cached gives S_FALSE, which is no failure, so the reference is still
    // cleared.
    const HRESULT result = ReleaseTexture(name.c_str());
    if (FAILED(result)) {
      return result;
    }
    mesh->ClearTextureRef(kMeshTextureSlot);
    return S_OK;
  });
}

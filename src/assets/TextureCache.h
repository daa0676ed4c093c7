#pragma once
// The textures of a render context that are looked up by name: get-or-load,
// release, and the bridge to a mesh's texture slot 0. Names match byte for
// byte (case matters). A texture is loaded from the cache's asset source, in
// this order: the embedded container of that name, a picture file at that
// path, or a ".tex" container file at that path.
//
// The cache owns its textures. Destroying it frees their memory; their GL
// textures belong to the context and are deleted only by ReleaseTexture.

#include <memory>
#include <vector>

#include "assets/AssetSource.h"
#include "assets/Mesh.h"
#include "assets/Texture.h"

class TextureCache {
 public:
  // The source must outlive the cache.
  explicit TextureCache(const AssetSource& source);
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // S_FALSE with the cached texture; S_OK with a newly loaded one; a failure
  // (that of the last source tried, or E_OUTOFMEMORY) adds nothing. E_POINTER
  // for null pointers. No operation lets an allocation failure escape.
  HRESULT GetTexture(const char* name, Texture** texture);
  // Deletes the GL texture of the first texture of that name and drops it;
  // S_FALSE when none is cached.
  HRESULT ReleaseTexture(const char* name);
  // Gets the texture named in the mesh's slot 0 and refers the slot to it;
  // S_FALSE when the slot already refers to one or names none.
  HRESULT AttachMeshTexture(Mesh* mesh);
  // Releases the slot-0 texture by name and clears the reference; S_FALSE
  // when the slot refers to none or names none.
  HRESULT DetachMeshTexture(Mesh* mesh);

  std::size_t Count() const { return textures_.size(); }

 private:
  HRESULT FindOrLoad(const char* name, Texture** texture);
  HRESULT LoadNew(const char* name, std::unique_ptr<Texture>& texture);

  const AssetSource& source_;
  std::vector<std::unique_ptr<Texture>> textures_;  // in the order they were loaded
};

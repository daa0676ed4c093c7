/*
 * Serves art from a module's resources and from disk. FindContainer passes on the pointer and size
 * of the lookup, while ReadFile and ReadResource copy into the caller's vector through CopyBytes.
 * That copy runs only after the file or resource was found, so a failed lookup leaves the vector
 * as it was.
 */
#include "assets/ModuleAssetSource.h"

#include <memory>
#include <new>

#include "assets/ResourceLoading.h"

namespace {

bool CopyBytes(const std::uint8_t* from, std::uint32_t size, std::vector<std::uint8_t>& bytes) {
  // Turns running out of memory into false, the one way the callers have to report failure.
  try {
    bytes.assign(from, from + size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

bool ModuleAssetSource::FindContainer(const char* name, const std::uint8_t*& bytes, std::uint32_t& size) const {
  return FindAssetResource(module_, name, bytes, size);
}

HRESULT ModuleAssetSource::LoadContainerFile(SerializableObject* object, const char* path) const {
  return LoadFromContainerFile(object, path);
}

bool ModuleAssetSource::ReadFile(const char* path, std::vector<std::uint8_t>& bytes) const {
  std::unique_ptr<std::uint8_t[]> buffer;
  std::uint32_t size = 0;
  return SUCCEEDED(ReadWholeFile(path, buffer, size)) && CopyBytes(buffer.get(), size, bytes);
}

bool ModuleAssetSource::ReadResource(const char* name, std::vector<std::uint8_t>& bytes) const {
  const std::uint8_t* resource = nullptr;
  std::uint32_t size = 0;
  return FindAssetResource(module_, name, resource, size) && CopyBytes(resource, size, bytes);
}

const AssetSource& ProgramAssetSource() {
  // A null name gives the handle of the running executable; the static is built once, at the first
  // call.
  static const ModuleAssetSource program(GetModuleHandleA(nullptr));
  return program;
}

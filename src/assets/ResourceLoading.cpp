/*
 * Fetches container bytes from a module resource or a disk file and hands them to DecodeContainer.
 * Resource bytes are used in place, while file bytes sit in a buffer that lasts until decoding
 * returns.
 */
#include "assets/ResourceLoading.h"

#include <memory>
#include <new>

#include "COMMON/OwnedHandle.h"
#include "assets/ResourceContainer.h"

namespace {

// The type of every embedded asset: a resource type named by this text.
constexpr char kAssetResourceType[] = "RT_RCDATA";

}  // namespace

HRESULT LoadFromResource(SerializableObject* object, const char* name) {
  // A null name passed to GetModuleHandleA yields the executable of the process, even when this
  // code runs inside a DLL.
  return LoadFromModuleResource(GetModuleHandleA(nullptr), object, name);
}

bool FindAssetResource(HMODULE module, const char* name, const std::uint8_t*& bytes, std::uint32_t& size) {
  if (!module || !name) {
    return false;
  }
  HRSRC resource = FindResourceA(module, name, kAssetResourceType);
  if (!resource) {
    return false;
  }
  HGLOBAL loaded = LoadResource(module, resource);
  bytes = loaded ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
  size = SizeofResource(module, resource);
  // An empty resource counts as not found. The outputs may already have been changed when this
  // returns false.
  return bytes && size != 0;
}

HRESULT LoadFromModuleResource(HMODULE module, SerializableObject* object, const char* name) {
  const std::uint8_t* bytes = nullptr;
  std::uint32_t size = 0;
  if (!FindAssetResource(module, name, bytes, size)) {
    return E_FAIL;
  }
  // Resource memory belongs to the module and is never freed.
  return DecodeContainer(object, bytes, size);
}

HRESULT ReadWholeFile(const char* path, std::unique_ptr<std::uint8_t[]>& buffer, std::uint32_t& size) {
  if (!path) {
    return E_FAIL;
  }
  // Sharing only reads makes the open fail while another process holds the file open for writing,
  // and keeps writers out until the handle closes.
  OwnedHandle file(
      CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsValid()) {
    return E_FAIL;
  }
  DWORD high = 0;
  size = GetFileSize(file.Get(), &high);
  // Files of 4 GiB or more are refused. Excluding 0xFFFFFFFF also matters below, where size + 1
  // would wrap to 0 and allocate no room.
  if (size == INVALID_FILE_SIZE || high != 0 || size == UINT32_MAX) {
    return E_FAIL;
  }
  buffer.reset(new (std::nothrow) std::uint8_t[size + 1u]);
  if (!buffer) {
    return E_OUTOFMEMORY;
  }
  DWORD read = 0;
  // A short read counts as a failure, and the buffer is dropped so that the caller gets no partial
  // content.
  if (!ReadFile(file.Get(), buffer.get(), size, &read, nullptr) || read != size) {
    buffer.reset();
    return E_FAIL;
  }
  buffer[size] = 0;
  return S_OK;
}

HRESULT LoadFromContainerFile(SerializableObject* object, const char* path) {
  std::unique_ptr<std::uint8_t[]> buffer;
  std::uint32_t size = 0;
  const HRESULT read = ReadWholeFile(path, buffer, size);
  if (FAILED(read)) {
    return read;
  }
  return DecodeContainer(object, buffer.get(), size);
}

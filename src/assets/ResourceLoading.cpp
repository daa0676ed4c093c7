#include "assets/ResourceLoading.h"

#include <memory>
#include <new>

#include "assets/ResourceContainer.h"

namespace {

// The type of every embedded asset: a resource type named by this text.
constexpr char kAssetResourceType[] = "RT_RCDATA";

// Owns an open file handle.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (Valid()) {
      CloseHandle(handle_);
    }
  }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

HRESULT LoadFromResource(SerializableObject* object, const char* name) {
  return LoadFromModuleResource(GetModuleHandleA(nullptr), object, name);
}

HRESULT LoadFromModuleResource(HMODULE module, SerializableObject* object, const char* name) {
  if (!module || !name) {
    return E_FAIL;
  }
  HRSRC resource = FindResourceA(module, name, kAssetResourceType);
  if (!resource) {
    return E_FAIL;
  }
  HGLOBAL loaded = LoadResource(module, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = SizeofResource(module, resource);
  if (!bytes || size == 0) {
    return E_FAIL;
  }
  // Resource memory belongs to the module and is never freed.
  return DecodeContainer(object, static_cast<const std::uint8_t*>(bytes), size);
}

HRESULT LoadFromContainerFile(SerializableObject* object, const char* path) {
  if (!path) {
    return E_FAIL;
  }
  FileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
  if (!file.Valid()) {
    return E_FAIL;
  }
  DWORD high = 0;
  const DWORD size = GetFileSize(file.Get(), &high);
  if (size == INVALID_FILE_SIZE || high != 0 || size == UINT32_MAX) {
    return E_FAIL;
  }
  std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size + 1u]);
  if (!buffer) {
    return E_OUTOFMEMORY;
  }
  DWORD read = 0;
  if (!ReadFile(file.Get(), buffer.get(), size, &read, nullptr) || read != size) {
    return E_FAIL;
  }
  buffer[size] = 0;
  return DecodeContainer(object, buffer.get(), size);
}

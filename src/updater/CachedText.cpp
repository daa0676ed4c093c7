/*
 * Reads a whole file with one call into the caller's buffer, after checking its size, and ends it
 * with a zero byte.
 */
#include "updater/CachedText.h"

#include "COMMON/OwnedHandle.h"

HRESULT ReadCachedText(const char* path, char* buffer, std::size_t capacity) {
  if (buffer == nullptr || capacity == 0) return E_POINTER;
  buffer[0] = '\0';
  const OwnedHandle file(
      CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsValid()) return E_FAIL;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) return E_FAIL;
  // A file of exactly capacity bytes is refused too: with room for 1024, at most 1023 can be text.
  if (size.QuadPart >= static_cast<LONGLONG>(capacity)) return E_OUTOFMEMORY;
  DWORD read = 0;
  const auto wanted = static_cast<DWORD>(size.QuadPart);
  if (!ReadFile(file.Get(), buffer, wanted, &read, nullptr) || read != wanted) return E_FAIL;
  buffer[read] = '\0';
  return S_OK;
}

/*
 * Serves assets from a table of containers linked into the program and from files on disk.
 * Container files and pictures both come in through ReadWhole, whose owning pointer closes the
 * file on every return; FindContainer only points into the table, while ReadResource copies from
 * it.
 */
#include "assets/LinkedAssetSource.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "assets/ResourceContainer.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

// The size of an open file, or -1 when it cannot be told or does not fit the
// 32-bit sizes of the containers.
long FileSize(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(file);
  // Seeking back to the start lets the later read begin at the first byte. The size limit keeps
  // the cast to 32 bits in LoadContainerFile exact.
  if (std::fseek(file, 0, SEEK_SET) != 0 || size < 0 || static_cast<unsigned long>(size) >= UINT32_MAX) return -1;
  return size;
}

// E_FAIL when the file cannot be read, E_OUTOFMEMORY when its bytes cannot be held.
HRESULT ReadWhole(const char* path, std::vector<std::uint8_t>& bytes) {
  if (!path) return E_FAIL;
  const OwnedFile file(std::fopen(path, "rb"));
  if (!file) return E_FAIL;
  const long size = FileSize(file.get());
  if (size < 0) return E_FAIL;
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  // A short read fails the whole load. An empty file passes with zero bytes, which leaves the
  // verdict to the decoder.
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return E_FAIL;
  return S_OK;
}

}  // namespace

bool LinkedAssetSource::FindContainer(const char* name, const std::uint8_t*& bytes, std::uint32_t& size) const {
  if (!name) return false;
  for (const LinkedAsset& asset : assets_) {
    // An entry without bytes or with size 0 is passed over and the search goes on, so a later
    // entry of the same name can still match.
    if (std::strcmp(asset.name, name) == 0 && asset.bytes && asset.size != 0) {
      bytes = asset.bytes;
      size = asset.size;
      return true;
    }
  }
  return false;
}

HRESULT LinkedAssetSource::LoadContainerFile(SerializableObject* object, const char* path) const {
  std::vector<std::uint8_t> bytes;
  const HRESULT read = ReadWhole(path, bytes);
  if (FAILED(read)) return read;
  return DecodeContainer(object, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

bool LinkedAssetSource::ReadFile(const char* path, std::vector<std::uint8_t>& bytes) const {
  // Running out of memory also reads as false here, and after a failure bytes may already have
  // been resized.
  return SUCCEEDED(ReadWhole(path, bytes));
}

bool LinkedAssetSource::ReadResource(const char* name, std::vector<std::uint8_t>& bytes) const {
  const std::uint8_t* found = nullptr;
  std::uint32_t size = 0;
  if (!FindContainer(name, found, size)) return false;
  try {
    bytes.assign(found, found + size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

/*
 * Reads a file whole: seeks to the end for its size, rewinds, then fills the buffer in one read.
 */
#include "xhack/FileBytes.h"

#include <cstdio>
#include <memory>
#include <new>

namespace {

constexpr long kLargestFile = 257L << 20;

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool ReadFileBytes(const char* path, std::vector<std::uint8_t>& bytes) {
  const std::unique_ptr<std::FILE, FileClose> file(std::fopen(path, "rb"));
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file.get());
  // A failed ftell gives -1, refused here along with empty files before the size is cast to
  // unsigned.
  if (size <= 0 || size > kLargestFile || std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

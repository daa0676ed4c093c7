/*
 * Answers questions about readability by walking memory region by region with VirtualQuery.
 * ReadableRun tells how far one region reaches, and the block and string checks ask it again
 * whenever they come to the end of a run.
 */
#include "diag/ReadableMemory.h"

#include <cstdint>

namespace {

constexpr DWORD kReadableProtections = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                       PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

// How many bytes from address on lie in one readable region (0: none).
std::uintptr_t ReadableRun(const void* address) {
  MEMORY_BASIC_INFORMATION region{};
  if (VirtualQuery(address, &region, sizeof region) != sizeof region) return 0;
  // Touching a guard page raises an exception and removes the guard, so it counts as unreadable
  // even when its other flags allow reading.
  if (region.State != MEM_COMMIT || (region.Protect & PAGE_GUARD) || !(region.Protect & kReadableProtections)) {
    return 0;
  }
  const auto end = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
  return end - reinterpret_cast<std::uintptr_t>(address);
}

template <typename Char>
int ReadableLength(const Char* text, std::size_t maxLength) {
  if (!text) return -1;
  std::size_t readable = 0;  // characters known to be readable from text on
  // Index maxLength is included, since a string of exactly that length has its terminator there.
  for (std::size_t length = 0; length <= maxLength; ++length) {
    if (length >= readable) {
      const std::uintptr_t run = ReadableRun(text + length);
      if (run < sizeof(Char)) return -1;
      // With 6 bytes left in the region, 3 wide characters can be read before the next query at
      // index 3.
      readable = length + run / sizeof(Char);
    }
    if (text[length] == 0) return static_cast<int>(length);
  }
  return -1;
}

}  // namespace

bool IsReadableMemory(const void* address, std::size_t bytes) {
  if (!address) return false;
  auto at = reinterpret_cast<std::uintptr_t>(address);
  const std::uintptr_t end = at + bytes;
  // A sum that wraps past the end of the address space is refused.
  if (end < at) return false;
  while (at < end) {
    const std::uintptr_t run = ReadableRun(reinterpret_cast<const void*>(at));
    if (run == 0) return false;
    at += run;
  }
  return true;
}

int ReadableWideStringLength(const wchar_t* text, std::size_t maxLength) { return ReadableLength(text, maxLength); }

int ReadableStringLength(const char* text, std::size_t maxLength) { return ReadableLength(text, maxLength); }

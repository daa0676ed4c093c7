/*
 * Replaces the program's global operator new and delete with malloc and free, plus a countdown
 * that makes one chosen allocation throw. The guard's constructor arms the countdown and its
 * destructor disarms it. The array and nothrow forms go through the plain operator new, so they
 * count against the same countdown.
 */
#include "support/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

// Allocations still to succeed before the one that fails; negative when
// nothing is armed. The one state the replaced operator new needs.
std::int64_t g_allocationsLeft = -1;
bool g_failed = false;

}  // namespace

// With skip 2, two allocations succeed and the third throws; with 0 the very next one does.
FailingAllocation::FailingAllocation(std::int64_t skip) {
  g_allocationsLeft = skip;
  g_failed = false;
}

FailingAllocation::~FailingAllocation() { g_allocationsLeft = -1; }

bool FailingAllocation::Happened() const { return g_failed; }

void* operator new(std::size_t size) {
  if (g_allocationsLeft == 0) {
    // Disarmed before the throw, so that allocations made while the failure is handled succeed.
    g_allocationsLeft = -1;
    g_failed = true;
    throw std::bad_alloc();
  }
  if (g_allocationsLeft > 0) --g_allocationsLeft;
  // malloc may return null for a size of 0, which would look like a failure here, so one byte is
  // requested instead.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

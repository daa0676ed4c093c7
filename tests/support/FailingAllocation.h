#pragma once
// Makes one allocation through operator new fail on purpose, to see that code
// promising result codes turns it into E_OUTOFMEMORY: the throwing forms throw
// std::bad_alloc, the nothrow forms return null. A test program that uses it
// links FailingAllocation.cpp, which replaces the global operator new and
// delete of the whole program; unarmed, every allocation succeeds.

#include <cstdint>

// While it lives, the allocation after `skip` successful ones throws
// std::bad_alloc (once); Happened() says whether it came to that.
class FailingAllocation {
 public:
  explicit FailingAllocation(std::int64_t skip);
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
  ~FailingAllocation();

  bool Happened() const;
};

#pragma once
// The result code of a step that may run out of memory inside the standard
// library (a string, a vector, a node): code that promises result codes runs
// such a step through ResultOf, so that an allocation failure comes back as
// E_OUTOFMEMORY instead of escaping as an exception.

#include <new>

#include "COMMON/PortableTypes.h"

template <typename Step>
HRESULT ResultOf(Step&& step) noexcept {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

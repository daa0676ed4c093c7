#pragma once
// Leaves the allocations of a scope out of the leak check of sanitized
// builds; elsewhere it does nothing. For the OpenGL driver's start only:
// Mesa keeps some of what it allocates then to the end of the process and is
// unloaded when the display closes, so a leak report could not even name it.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define DRZ_LEAK_CHECKED 1
#endif
#endif

class UncheckedAllocations {
 public:
#if defined(DRZ_LEAK_CHECKED)
  UncheckedAllocations() { __lsan_disable(); }
  ~UncheckedAllocations() { __lsan_enable(); }
#else
  UncheckedAllocations() = default;
#endif
  UncheckedAllocations(const UncheckedAllocations&) = delete;
  UncheckedAllocations& operator=(const UncheckedAllocations&) = delete;
};

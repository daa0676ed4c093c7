// The processor limit of Windows: the process's affinity mask.
#include <windows.h>

#include <new>

#include "COMMON/ProcessorLimit.h"

struct ProcessorLimit::Masks {
  DWORD_PTR earlier = 0;
};

namespace {

// The lowest `count` processors of the mask.
DWORD_PTR LowestProcessors(DWORD_PTR mask, int count) {
  DWORD_PTR kept = 0;
  for (DWORD_PTR processor = 1; processor != 0 && count > 0; processor <<= 1) {
    if ((mask & processor) != 0) {
      kept |= processor;
      --count;
    }
  }
  return kept;
}

}  // namespace

ProcessorLimit::ProcessorLimit(int processors) {
  if (processors <= 0) return;
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return;
  const DWORD_PTR limited = LowestProcessors(process, processors);
  if (limited == process || limited == 0) return;
  masks_.reset(new (std::nothrow) Masks{process});
  if (masks_ && !SetProcessAffinityMask(GetCurrentProcess(), limited)) masks_.reset();
}

ProcessorLimit::~ProcessorLimit() {
  if (masks_) SetProcessAffinityMask(GetCurrentProcess(), masks_->earlier);
}

#pragma once
// Keeps the process to the first few of the processors it may use for as
// long as it lives, then gives it all of them back: an OpenGL driver that
// starts meanwhile sizes its thread pool by the few (RendererProcessors.h).
// Nothing changes for kAllProcessors, when the process may use no more than
// that many, or when the system refuses the change.
//
// Windows gives every thread of the process the earlier processors back at
// the end. Under Wine the threads of the host's driver are not threads of
// the process that Windows knows, and keep to the few.

#include <windows.h>

class ProcessorLimit {
 public:
  explicit ProcessorLimit(int processors);
  ~ProcessorLimit();
  ProcessorLimit(const ProcessorLimit&) = delete;
  ProcessorLimit& operator=(const ProcessorLimit&) = delete;

 private:
  DWORD_PTR earlier_ = 0;  // the processors before the limit; 0 when nothing was limited
};

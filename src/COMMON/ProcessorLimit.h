#pragma once
// Keeps the process to the first few of the processors it may use for as
// long as it lives, then gives them all back: an OpenGL driver that starts
// meanwhile sizes its thread pool by the few (RendererProcessors.h).
// Nothing changes for kAllProcessors, when the process may use no more than
// that many, or when the system refuses the change.
//
// Threads started meanwhile (the driver's) inherit the limit. At the end,
// Windows gives every thread of the process the earlier processors back;
// under Wine that leaves out the host driver's threads, which Windows does
// not know. On Linux every thread that still has the limit gets them back,
// and one that chose processors of its own keeps them.
//
// One implementation for each system: WindowsProcessorLimit.cpp and
// PosixProcessorLimit.cpp.

#include <memory>

class ProcessorLimit {
 public:
  explicit ProcessorLimit(int processors);
  ~ProcessorLimit();
  ProcessorLimit(const ProcessorLimit&) = delete;
  ProcessorLimit& operator=(const ProcessorLimit&) = delete;

 private:
  struct Masks;                   // the processors before and during the limit, as the system writes them
  std::unique_ptr<Masks> masks_;  // none when nothing was limited
};

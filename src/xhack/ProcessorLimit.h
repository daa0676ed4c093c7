#pragma once
// Keeps the process to the first few of the processors it may use for as
// long as it lives, then gives them all back: an OpenGL driver that starts
// meanwhile sizes its thread pool by the few (COMMON/RendererProcessors.h).
// Nothing changes for kAllProcessors, when the process may use no more than
// that many, or when the system refuses the change.
//
// Threads started meanwhile (the driver's) inherit the limit; at the end,
// every thread of the process that still has it gets the earlier processors
// back, and one that chose processors of its own keeps them.

#include <X11/Xlib.h>
#include <sched.h>

#include <cstdint>

class ProcessorLimit {
 public:
  explicit ProcessorLimit(int processors);
  ~ProcessorLimit();
  ProcessorLimit(const ProcessorLimit&) = delete;
  ProcessorLimit& operator=(const ProcessorLimit&) = delete;

 private:
  cpu_set_t earlier_{};
  cpu_set_t limited_{};
  bool active_ = false;
};

// The processors for the program's pictures on the display's default screen
// at frameRate pictures a second (kUncappedFrameRate: as often as it can):
// no picture of the program's is larger than the screen.
int ScreenRendererProcessors(Display* display, std::int32_t frameRate);

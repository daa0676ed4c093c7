#pragma once
// The frame loop of the Linux program: draws a frame, then waits in one
// poll for the next frame's deadline, the X connection and the stop signals,
// so it takes no processor time between frames and answers expose, resize,
// close and SIGTERM or SIGINT as they come. Ends when the window closes or a
// stop signal arrives.

#include <X11/Xlib.h>

#include <vector>

#include "saver/MonitorViewports.h"
#include "xhack/FrameSchedule.h"
#include "xhack/GlxContext.h"
#include "xhack/RainPicture.h"
#include "xhack/StopSignals.h"
#include "xhack/TargetWindow.h"

class FrameLoop {
 public:
  FrameLoop(Display* display, TargetWindow& window, GlxContext& gl, StopSignals& signals, RainPicture& picture,
            int framesPerSecond);

  // Runs to the end; returns the number of steps of the rain drawn.
  long Run();

 private:
  enum class Wake { Deadline, Events, Stop };

  bool HandleEvents();  // false when the window closed
  Wake WaitUntil(double deadline);
  void FitViewports();

  Display* display_;
  TargetWindow& window_;
  GlxContext& gl_;
  StopSignals& signals_;
  RainPicture& picture_;
  FrameSchedule schedule_;
  bool resized_ = true;
};

// Seconds on the monotonic clock.
double MonotonicSeconds();

#pragma once
// The frame loop of the Linux program: draws a frame, then waits in one
// poll for the next frame's deadline, the X connection and the stop signals,
// so it takes no processor time between frames and answers expose, resize,
// close and SIGTERM or SIGINT as they come. On the root window it follows the
// monitors as they come, go, move and change mode. Ends when the window closes, a
// stop signal arrives or the frame says so.

#include <X11/Xlib.h>

#include <functional>
#include <vector>

#include "saver/MonitorViewports.h"
#include "saver/Stopwatch.h"
#include "xhack/FrameSchedule.h"
#include "xhack/StopSignals.h"
#include "xhack/TargetWindow.h"

class FrameLoop {
 public:
  // Told the window's viewports before the first frame and after each change.
  using Fit = std::function<void(const std::vector<Viewport>&)>;
  // Draws and shows one frame; false ends the run after it.
  using Frame = std::function<bool()>;

  FrameLoop(Display* display, TargetWindow& window, StopSignals& signals, int framesPerSecond);

  // Runs to the end; returns the number of frames drawn.
  long Run(const Fit& fit, const Frame& frame);

 private:
  enum class Wake { Deadline, Events, Stop };

  bool HandleEvents();  // false when the window closed
  Wake WaitUntil(double deadline);
  std::vector<Viewport> WindowViewports();
  void FollowMonitorChanges();

  Display* display_;
  TargetWindow& window_;
  StopSignals& signals_;
  FrameSchedule schedule_;
  Stopwatch clock_;  // the deadlines' time line, from the loop's making
  bool resized_ = true;
  // The monitors the viewports were last made for, and when the loop last
  // asked the server for them (seconds on clock_).
  std::vector<ScreenRect> fittedMonitors_;
  double monitorCheck_ = 0.0;
};

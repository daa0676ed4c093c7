#include "xhack/FrameLoop.h"

#include <poll.h>

#include <cerrno>
#include <ctime>

#include "xhack/ScreenMonitors.h"

namespace {
constexpr double kNanosecondsPerSecond = 1e9;
// How often the monitors of a window covering the screen are compared.
constexpr double kMonitorCheckSeconds = 0.5;
}  // namespace

FrameLoop::FrameLoop(Display* display, TargetWindow& window, StopSignals& signals, int framesPerSecond)
    : display_(display), window_(window), signals_(signals), schedule_(framesPerSecond) {}

long FrameLoop::Run(const Fit& fit, const Frame& frame) {
  long frames = 0;
  for (;;) {
    if (!HandleEvents() || signals_.Received()) break;
    if (window_.CoversScreen()) FollowMonitorChanges();
    if (resized_) {
      resized_ = false;
      fit(WindowViewports());
    }
    const bool goesOn = frame();
    ++frames;
    if (!goesOn) break;
    const double deadline = schedule_.NextDeadline(clock_.ElapsedSeconds());
    Wake wake = Wake::Events;
    while (wake == Wake::Events) {
      if (!HandleEvents()) return frames;
      wake = WaitUntil(deadline);
    }
    if (wake == Wake::Stop) break;
  }
  return frames;
}

bool FrameLoop::HandleEvents() {
  while (XPending(display_) > 0) {
    XEvent event{};
    XNextEvent(display_, &event);
    switch (window_.Handle(event)) {
      case TargetWindow::EventMeaning::Closed: return false;
      case TargetWindow::EventMeaning::Resized: resized_ = true; break;
      // Every turn of the loop draws a whole frame, so an exposed window is
      // drawn again by the next one.
      case TargetWindow::EventMeaning::Redraw:
      case TargetWindow::EventMeaning::Nothing: break;
    }
  }
  return true;
}

FrameLoop::Wake FrameLoop::WaitUntil(double deadline) {
  pollfd watched[2] = {{ConnectionNumber(display_), POLLIN, 0}, {signals_.Descriptor(), POLLIN, 0}};
  const nfds_t count = signals_.Descriptor() >= 0 ? 2 : 1;
  for (;;) {
    const double left = deadline - clock_.ElapsedSeconds();
    if (left <= 0.0) return Wake::Deadline;
    timespec timeout{};
    timeout.tv_sec = static_cast<time_t>(left);
    timeout.tv_nsec = static_cast<long>((left - static_cast<double>(timeout.tv_sec)) * kNanosecondsPerSecond);
    const int ready = ppoll(watched, count, &timeout, nullptr);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return Wake::Deadline;
    if (count > 1 && watched[1].revents != 0 && signals_.Received()) return Wake::Stop;
    if (watched[0].revents != 0) return Wake::Events;
  }
}

// A root window keeps its size when a monitor moves or changes mode inside
// it, so no event tells of that: the monitors are compared twice a second.
void FrameLoop::FollowMonitorChanges() {
  const double now = clock_.ElapsedSeconds();
  if (now - monitorCheck_ < kMonitorCheckSeconds) return;
  monitorCheck_ = now;
  if (ScreenMonitors(display_) != fittedMonitors_) resized_ = true;
}

std::vector<Viewport> FrameLoop::WindowViewports() {
  const int width = window_.Width(), height = window_.Height();
  fittedMonitors_.clear();
  if (window_.CoversScreen()) fittedMonitors_ = ScreenMonitors(display_);
  const ScreenRect area{window_.Left(), window_.Top(), window_.Left() + width, window_.Top() + height};
  return MonitorViewports(area, fittedMonitors_);
}

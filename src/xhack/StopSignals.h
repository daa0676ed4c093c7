#pragma once
// SIGTERM and SIGINT as something to wait on: both are blocked for the
// process and read from a signal descriptor, so the frame loop sees them in
// the same wait as the X connection and ends its run in order (GL context,
// window, connection) instead of being killed in the middle of a frame.

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The descriptor to poll; -1 when the signals could not be caught (they
  // then keep their default action and end the program at once).
  int Descriptor() const { return descriptor_; }
  // True once either signal came; reads what is waiting without blocking.
  bool Received();

 private:
  int descriptor_ = -1;
  bool received_ = false;
};

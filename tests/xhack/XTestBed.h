#pragma once
// What the tests of the Linux program stand on: a private X server of their
// own (Xvfb, or Xorg with a configuration), the program as a child process,
// and the pixels of a window. Each test's server takes a free display number
// itself (-displayfd), so these tests run beside each other and beside the
// Windows tests' display without sharing anything.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/x11/PrivateDisplay.h"

// Polls the condition every 50 ms until it holds or the seconds pass.
bool WaitFor(const std::function<bool()>& condition, double seconds);

// A private X server (see PrivateDisplay) and the tests' connection to it.
class XServer {
 public:
  // Xvfb with one screen of that size ("1024x768x24").
  static XServer Xvfb(const std::string& screen);
  // Xorg with the configuration file; its log is left in folder, as xorg.log.
  static XServer Xorg(const std::string& config, const std::string& folder);
  ~XServer();
  XServer(XServer&& other) noexcept;
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  XServer& operator=(XServer&&) = delete;

  bool Started() const { return display_ != nullptr; }
  const std::string& Name() const { return server_.Name(); }  // ":N"
  Display* Get() const { return display_; }

 private:
  explicit XServer(PrivateDisplay server);

  PrivateDisplay server_;
  Display* display_ = nullptr;
};

class ChildProcess {
 public:
  // Starts the program with the arguments and with DISPLAY set to display
  // (left as it is when empty); its standard error is kept.
  ChildProcess(const std::vector<std::string>& command, const std::string& display,
               const std::vector<std::string>& extraEnvironment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  void Signal(int signal) const;
  // The wait status once the process has ended within the seconds.
  std::optional<int> WaitForExit(double seconds);
  bool Running();
  // All it wrote to standard error up to now (read to the end once it ended).
  std::string Stderr();

 private:
  pid_t pid_ = -1;
  int stderrPipe_ = -1;
  std::string stderr_;
  std::optional<int> status_;
};

// The counts of pixels of a window near given colours.
struct PixelShare {
  double near = 0;    // within the tolerance of the colour asked for
  double black = 0;   // all channels below 16
  double green = 0;   // green well above red and blue: rain
  double bright = 0;  // near white with a green cast: stream heads and the intro message
};

// The share of the window's pixels in the rectangle (in window pixels, right
// and bottom outside) near the colour 0xRRGGBB; an empty result when the
// window cannot be read.
std::optional<PixelShare> ReadPixels(Display* display, Window window, int left, int top, int right, int bottom,
                                     unsigned long rgb);

// A top-level window of the process with that pid (by _NET_WM_PID), or 0.
Window WindowOfProcess(Display* display, pid_t pid);

// The program under test and the folder for what the tests leave behind.
std::string DrizzletPath();
